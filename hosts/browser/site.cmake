# Lays the site out afresh, so that it holds no file of an earlier build.
set(page_dir ${CMAKE_CURRENT_LIST_DIR}/page)
# The baker writes one module, which tells the page what it needs of the atlas.
file(GLOB modules ${page_dir}/*.js)
list(APPEND modules ${ARTWORK_DIR}/picture_border.js)
file(GLOB pictures ${ARTWORK_DIR}/pictures.txt ${ARTWORK_DIR}/*.webp)
file(GLOB sounds ${ARTWORK_DIR}/sounds/*.mp3)

# The page asks for every file that the first picture needs as it is read, the biggest first,
# rather than one module after another, and decodes the picture pages, by their numbers, at once.
file(GLOB page_files ${ARTWORK_DIR}/pictures-*.webp)
list(LENGTH page_files page_count)
math(EXPR last_page "${page_count} - 1")
set(pages "")
set(preloads "")
foreach(page RANGE ${last_page})
    set(file pictures-${page}.webp)
    list(APPEND pages "'${file}'")
    string(APPEND preloads "<link rel=\"preload\" href=\"${file}\" as=\"fetch\" crossorigin>\n")
endforeach()
list(JOIN pages ", " pages)
foreach(module ${modules} ${MACHINE_DIR}/machine.js)
    get_filename_component(file ${module} NAME)
    string(APPEND preloads "<link rel=\"modulepreload\" href=\"${file}\">\n")
endforeach()
foreach(file machine.wasm pictures.txt)
    string(APPEND preloads "<link rel=\"preload\" href=\"${file}\" as=\"fetch\" crossorigin>\n")
endforeach()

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
