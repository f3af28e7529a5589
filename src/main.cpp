#include "lib.h"

int main() { return dravolin::run(); }
