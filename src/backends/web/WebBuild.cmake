# The browser build (emcmake cmake -S . -B out/web -DPLINKETO_WEB=ON): the engine and game code as
# WebAssembly with the web backend, the page, and the assets beside it. No tests, tools or desktop here.
set(WEB_DIR "${CMAKE_CURRENT_LIST_DIR}")

# The shared backend pieces without the picture codecs: the browser decodes pictures itself.
add_library(plinketo_backend_shared STATIC ${SHARED_BACKEND_SOURCES})
target_link_libraries(plinketo_backend_shared PUBLIC plinketo_engine)
target_compile_definitions(plinketo_backend_shared PUBLIC PLINKETO_BACKEND_SIDE)

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS "${WEB_DIR}/*.cpp")
add_library(plinketo_web STATIC ${WEB_SOURCES})
target_link_libraries(plinketo_web PUBLIC plinketo_backend_shared)

# plinketo.js and plinketo.wasm; index.html loads them with createPlinketo().
add_executable(plinketo src/app/WebMain.cpp)
target_link_libraries(plinketo PRIVATE plinketo_game plinketo_web)
set(WEB_JS "${WEB_DIR}/js/library_plinketo.js" "${WEB_DIR}/js/plinketo-web.js")
target_link_options(plinketo PRIVATE
  -fexceptions
  -sENVIRONMENT=web
  -sMODULARIZE=1
  -sEXPORT_NAME=createPlinketo
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -lidbfs.js
  "SHELL:--js-library ${WEB_DIR}/js/library_plinketo.js"
  "SHELL:--pre-js ${WEB_DIR}/js/plinketo-web.js")
set_property(TARGET plinketo APPEND PROPERTY LINK_DEPENDS ${WEB_JS})

# The page, what installs it as an app, and the assets beside it, with the list of what the package holds.
configure_file("${WEB_DIR}/page/index.html" "${CMAKE_BINARY_DIR}/index.html" COPYONLY)
configure_file("${WEB_DIR}/page/manifest.webmanifest" "${CMAKE_BINARY_DIR}/manifest.webmanifest" COPYONLY)
file(GLOB WEB_ICONS CONFIGURE_DEPENDS "${WEB_DIR}/page/icons/*.png")
foreach(icon IN LISTS WEB_ICONS)
  get_filename_component(icon_name "${icon}" NAME)
  configure_file("${icon}" "${CMAKE_BINARY_DIR}/icons/${icon_name}" COPYONLY)
endforeach()
file(GLOB_RECURSE WEB_ASSETS CONFIGURE_DEPENDS
  "${PLINKETO_ASSETS_DIR}/fonts/*" "${PLINKETO_ASSETS_DIR}/ui/*.png" "${PLINKETO_ASSETS_DIR}/StreamingAssets/*.jpg")
add_custom_command(
  OUTPUT "${CMAKE_BINARY_DIR}/assets/manifest.txt"
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${CMAKE_BINARY_DIR}/assets"
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${PLINKETO_ASSETS_DIR}/fonts" "${CMAKE_BINARY_DIR}/assets/fonts"
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${PLINKETO_ASSETS_DIR}/ui" "${CMAKE_BINARY_DIR}/assets/ui"
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${PLINKETO_ASSETS_DIR}/StreamingAssets"
          "${CMAKE_BINARY_DIR}/assets/StreamingAssets"
  COMMAND "${CMAKE_COMMAND}" -DASSETS=${PLINKETO_ASSETS_DIR} -DOUT=${CMAKE_BINARY_DIR}/assets/manifest.txt
          -P "${WEB_DIR}/PackageManifest.cmake"
  DEPENDS ${WEB_ASSETS} "${WEB_DIR}/PackageManifest.cmake"
  COMMENT "Copying the assets beside the page"
  VERBATIM)
add_custom_target(web_assets ALL DEPENDS "${CMAKE_BINARY_DIR}/assets/manifest.txt")

# The service worker that keeps the game for offline play, written once the code and the assets are
# there: it lists and versions them.
add_custom_command(
  OUTPUT "${CMAKE_BINARY_DIR}/sw.js"
  COMMAND "${CMAKE_COMMAND}" -DSITE=${CMAKE_BINARY_DIR} -DTEMPLATE=${WEB_DIR}/page/sw.js
          -P "${WEB_DIR}/ServiceWorker.cmake"
  DEPENDS plinketo "${CMAKE_BINARY_DIR}/assets/manifest.txt" "${WEB_DIR}/page/sw.js" "${WEB_DIR}/ServiceWorker.cmake"
          "${CMAKE_BINARY_DIR}/index.html" "${CMAKE_BINARY_DIR}/manifest.webmanifest" ${WEB_ICONS}
  COMMENT "Writing the service worker"
  VERBATIM)
add_custom_target(web_offline ALL DEPENDS "${CMAKE_BINARY_DIR}/sw.js")
