# Fails unless every shared library in the install at PREFIX is libleague:
# libleague.so and its versioned names, and nothing else (whatever else the
# install holds, such as the module's library, is static).
file(GLOB_RECURSE found RELATIVE ${PREFIX} ${PREFIX}/*.so ${PREFIX}/*.so.*)
list(FILTER found EXCLUDE REGEX "(^|/)libleague\\.so(\\.[0-9]+)*$")
if(found)
  list(JOIN found ", " found)
  message(FATAL_ERROR "the install at ${PREFIX} holds no shared library but "
                      "libleague.so and its versioned names, expected; it "
                      "holds ${found} too")
endif()
