# Lays the site out afresh, so that it holds no file of an earlier build.
set(page_dir ${CMAKE_CURRENT_LIST_DIR}/page)
file(GLOB modules ${page_dir}/*.js)
file(GLOB pictures ${ARTWORK_DIR}/pictures.txt ${ARTWORK_DIR}/*.webp)
file(GLOB sounds ${ARTWORK_DIR}/sounds/*.mp3)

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
