/*
 * Turns the command line into options and runs the app with them. Bad options print the error and
 * the usage and exit with 2; otherwise the app's own result is the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"
#include "app/GameLaunch.h"
#include "app/ProcessSafety.h"

int main(int argc, char** argv) {
    Brannok::ProcessSafety::Apply();
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = Brannok::AppOptions::Parse(args, error);
    if (!options) {
        std::cerr << "brannok: " << error << "\n\n" << Brannok::AppOptions::Usage();
        return 2;
    }
    Brannok::App app(std::move(*options), std::cout, std::cerr);
    app.SetSceneStarter(&Brannok::GameLaunch::Start);
    return app.Run();
}
