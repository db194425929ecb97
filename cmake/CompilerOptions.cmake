option(GLIMMERSTRAND_WERROR "Treat compiler warnings as errors" OFF)
option(GLIMMERSTRAND_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-Wall -Wextra)
add_compile_definitions(QT_NO_FOREACH)

if(GLIMMERSTRAND_WERROR)
    add_compile_options(-Werror)
endif()

if(GLIMMERSTRAND_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
endif()
