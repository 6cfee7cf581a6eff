#include <cstring>
#include <iostream>
#include <string>

#include "content/ContentCheck.h"

int main(int argc, char** argv) {
    std::string content = "data";
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check-content") == 0) {
            check = true;
        } else if (std::strcmp(argv[i], "--content") == 0 && i + 1 < argc) {
            content = argv[++i];
        }
    }
    if (check) {
        const auto problems = Brannok::CheckContent(content);
        for (const auto& line : problems) {
            std::cerr << line << '\n';
        }
        std::cout << (problems.empty() ? "content ok\n" : "content has errors\n");
        return problems.empty() ? 0 : 1;
    }
    return 0;
}
