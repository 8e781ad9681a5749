#include <cstdio>

int main() {
    std::puts("facedown: nothing to run yet");
    return 0;
}
