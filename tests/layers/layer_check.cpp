// Built only by the layer checks (CMakeLists.txt beside this file): it includes
// one header as a file of the library it is linked to would.
#include LAYER_CHECK_HEADER
