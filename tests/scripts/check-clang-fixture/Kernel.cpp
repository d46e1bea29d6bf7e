// Compiled with an option of GCC's own, which the check leaves out.
double KernelScale(double x) { return 2 * x; }
