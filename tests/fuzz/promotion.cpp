// The promotion server's answer, read as the promotion reads it at start-up. Each line that is kept
// must name its creative's file by a plain name in the data folder, and have a price that the
// choice between a promotion and an advert can weigh.
#include "LoadedStage.h"
#include "engine/platform/Files.h"
#include "sdk/promo/CrossPromoLoader.h"
#include "sdk/promo/InPlayMediationCalculator.h"

#include <cstdlib>

namespace {

bool IsPlainName(const std::string& name) {
    const std::filesystem::path path(name);
    return !name.empty() && path.filename() == path && name != "." && name != "..";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sdk;

    fuzz::LoadedStage();
    CrossPromoLoader loader;
    if (!loader.ReadLines(fuzz::TextOf(data, size))) {
        return 0;
    }

    for (const CrossPromoResponseLine& line : loader.lines) {
        if (!line.HasUsableId() || !IsPlainName(line.GetLocalName())) {
            fmt::print(stderr, "A kept line names its file '{}'\n", line.GetLocalName());
            std::abort();
        }
        engine::Files::Exists(line.GetLocalName());
        InPlayMediationCalculator::ChooseWinner(line.Cpm.amount, 15, 1e-5, 15, 1, false);
    }
    fuzz::PlayFor(0);
    return 0;
}
