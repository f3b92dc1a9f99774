// Serves two sample promotions on the loopback address, until its standard input closes.
// Usage: skerry-promo-server [PORT]. Without one it listens where the sample device looks; 0 takes
// any port that is free, so that two can run at once. Once it serves, it says where, on a line.

#include "promo/PromoServer.h"
#include "promo/SampleVideo.h"

#include <fmt/format.h>

#include <iostream>
#include <limits>
#include <string>

int main(int argc, char** argv) try {
    constexpr int sampleDevicePort = 8471;
    constexpr int videoFrames = 4 * promo::sampleFrameRate;

    promo::PromoServer server(argc > 1 ? std::stoi(argv[1]) : sampleDevicePort);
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
