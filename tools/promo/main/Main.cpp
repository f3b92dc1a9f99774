// Serves two sample promotions on the loopback address, until its standard input closes.

#include "promo/PromoServer.h"
#include "promo/SampleVideo.h"

#include <fmt/format.h>

#include <iostream>
#include <limits>

int main() try {
    constexpr int sampleDevicePort = 8471;
    constexpr int videoFrames = 4 * promo::sampleFrameRate;

    promo::PromoServer server(sampleDevicePort);
    server.Serve("/first", promo::MakeSampleVideo(videoFrames, promo::Backdrop::Blue));
    server.Serve("/second", promo::MakeSampleVideo(videoFrames, promo::Backdrop::Red));
    server.Serve("/promo/v1", fmt::format(R"({{"lines":[{},{}]}})", server.Line("first", 20),
                                          server.Line("second", 5)));

    std::cout << "Serving on " << server.Address() << std::endl;
    std::cin.ignore(std::numeric_limits<std::streamsize>::max());
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
