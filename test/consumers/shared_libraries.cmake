# Fails unless the install at PREFIX holds libleague's soname (LIBRARY), and
# no shared library but libleague.so and its versioned names (whatever else
# the install holds, such as the module's library, is static).
file(GLOB_RECURSE found RELATIVE ${PREFIX} ${PREFIX}/*.so ${PREFIX}/*.so.*)
list(FILTER found EXCLUDE REGEX "(^|/)libleague\\.so(\\.[0-9]+)*$")
if(found)
  list(JOIN found ", " found)
  message(FATAL_ERROR "the install at ${PREFIX} holds no shared library but "
                      "libleague.so and its versioned names, expected; it "
                      "holds ${found} too")
endif()
file(GLOB_RECURSE soname ${PREFIX}/${LIBRARY})
if(NOT soname)
  message(FATAL_ERROR "the install at ${PREFIX} holds ${LIBRARY}, expected; "
                      "it holds none")
endif()
