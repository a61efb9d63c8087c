# Programs find their resources in ../share, beside bin/. Everything in it is a link.
set(JICHUAN_ART_DIR ${PROJECT_SOURCE_DIR}/build/art)
set(share ${CMAKE_BINARY_DIR}/share)
file(MAKE_DIRECTORY ${share})
foreach(folder Paint Stage Story)
    file(CREATE_LINK ${JICHUAN_ART_DIR}/${folder} ${share}/${folder} SYMBOLIC)
endforeach()
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/build/fonts ${share}/Fonts SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/Lua ${share}/Lua SYMBOLIC)
