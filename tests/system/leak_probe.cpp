// Leaks one allocation of its own and ends normally: under the leak checker its exit
// status must say so, suppressions or not.
#include <cstdio>

int* kept = nullptr;

int main() {
  kept = new int[16]{};
  std::printf("%d\n", kept[3]);
  kept = nullptr;  // the only pointer is gone: a leak
  return 0;
}
