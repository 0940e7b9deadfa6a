# Every picture of the program is a file in assets/pictures: JPEG, or PNG
# where its ground is transparent. Sets `out_pictures` to their paths and
# writes `header` from layouts/picture_files.h.in with their names, for the
# layouts to be checked against as they compile.
function(mensora_picture_files root header out_pictures)
    file(GLOB pictures CONFIGURE_DEPENDS ${root}/assets/pictures/*.jpg ${root}/assets/pictures/*.png)
    set(MENSORA_PICTURE_NAMES "")
    foreach(picture IN LISTS pictures)
        get_filename_component(name ${picture} NAME_WE)
        if(NOT name MATCHES "@2x$")
            string(APPEND MENSORA_PICTURE_NAMES "    \"${name}\",\n")
        endif()
    endforeach()
    configure_file(${root}/layouts/picture_files.h.in ${header} @ONLY)
    set(${out_pictures} ${pictures} PARENT_SCOPE)
endfunction()
