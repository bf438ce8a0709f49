# Lays the site out afresh, so that it holds no file of an earlier build.
set(page_dir ${CMAKE_CURRENT_LIST_DIR}/page)
# The baker writes one module, which tells the page what it needs of the atlas. The loader is no
# module: it goes into the page itself, which then needs no other file to say that the others did
# not load.
file(GLOB modules ${page_dir}/*.js)
list(REMOVE_ITEM modules ${page_dir}/loader.js)
list(APPEND modules ${ARTWORK_DIR}/picture_border.js)
file(READ ${page_dir}/loader.js loader)
file(GLOB pictures ${ARTWORK_DIR}/pictures.txt ${ARTWORK_DIR}/*.webp)
file(GLOB sounds ${ARTWORK_DIR}/sounds/*.mp3)

# The page's head asks for the picture pages, by their numbers, and decodes them at once; then for
# every module, so that none waits for the one that imports it.
file(GLOB page_files ${ARTWORK_DIR}/pictures-*.webp)
list(LENGTH page_files page_count)
math(EXPR last_page "${page_count} - 1")
set(pages "")
foreach(page RANGE ${last_page})
    list(APPEND pages "'pictures-${page}.webp'")
endforeach()
list(JOIN pages ", " pages)
set(module_files "")
foreach(module ${modules} ${MACHINE_DIR}/machine.js)
    get_filename_component(file ${module} NAME)
    list(APPEND module_files "'${file}'")
endforeach()
list(JOIN module_files ", " module_files)

function(lay_out name io fixed_host)
    set(folder ${SITE_DIR}/${name})
    file(REMOVE_RECURSE ${folder})
    configure_file(${page_dir}/index.html.in ${folder}/index.html @ONLY)
    file(COPY ${modules} ${MACHINE_DIR}/machine.js ${MACHINE_DIR}/machine.wasm ${pictures}
        DESTINATION ${folder})
    file(COPY ${sounds} DESTINATION ${folder}/sounds)
endfunction()

lay_out(web 0 "")
lay_out(web-fixed 1 "${FIXED_HOST}")
lay_out(app 2 "")
