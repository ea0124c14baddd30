# Fails unless the install at PREFIX holds libleague's soname where it
# belongs (LIBRARY, a path in the install), and no shared library but
# libleague.so and its versioned names (whatever else the install holds,
# such as the module's library, is static).
file(GLOB_RECURSE found RELATIVE ${PREFIX} ${PREFIX}/*.so ${PREFIX}/*.so.*)
list(FILTER found EXCLUDE REGEX "(^|/)libleague\\.so(\\.[0-9]+)*$")
if(found)
  list(JOIN found ", " found)
  message(FATAL_ERROR "the install at ${PREFIX} holds no shared library but "
                      "libleague.so and its versioned names, expected; it "
                      "holds ${found} too")
endif()
# (EXISTS follows a link: a link to nothing is no library.)
if(NOT EXISTS ${LIBRARY})
  message(FATAL_ERROR "the install holds ${LIBRARY}, expected; it does not")
endif()
