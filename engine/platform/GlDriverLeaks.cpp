#include "engine/platform/GlDriverLeaks.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <initializer_list>

namespace engine {

void keepGlDriverLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const char* name = info->dlpi_name;
        if (!name || !*name) return 0;
        for (const char* part : {"_dri.so", "libgallium", "libLLVM"})
          if (std::strstr(name, part)) {
            // A second reference that is never dropped: the library stays when SDL closes GL.
            dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            break;
          }
        return 0;
      },
      nullptr);
}

}  // namespace engine
