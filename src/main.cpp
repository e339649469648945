#include <cstdio>

int main() {
  std::puts("Velku Bakery: the application shell is not built yet.");
  return 0;
}
