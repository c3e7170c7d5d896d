find_package(Threads REQUIRED)
find_package(Boost REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(PkgConfig REQUIRED)

# Makes the target Dep::<name>. Compiler flags other than include paths are left out, so that every
# library is compiled alike and can share one precompiled header.
function(vantorel_dependency name)
    pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
    add_library(Dep::${name} INTERFACE IMPORTED)
    target_include_directories(Dep::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(Dep::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

vantorel_dependency(Lua lua5.1-c++)
vantorel_dependency(PhysFS physfs)
vantorel_dependency(Zip minizip zlib)
vantorel_dependency(PugiXML pugixml)
vantorel_dependency(SDL sdl2)
vantorel_dependency(Epoxy epoxy)
vantorel_dependency(OpenAL openal)
vantorel_dependency(SndFile sndfile)
vantorel_dependency(FFmpeg libavformat libavcodec libavutil libswresample)
vantorel_dependency(Rsvg librsvg-2.0)
vantorel_dependency(Stb stb)

find_path(VANTOREL_TYPEFACE_DIR DejaVuSans.ttf REQUIRED PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES truetype/dejavu dejavu TTF DOC "The folder of the DejaVu fonts")
