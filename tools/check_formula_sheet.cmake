# Fails when the committed formula sheet differs from what the tables give.
execute_process(COMMAND ${GENERATOR} OUTPUT_VARIABLE generated RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "formula_sheet failed: ${result}")
endif()
file(READ ${SHEET} committed)
if(NOT generated STREQUAL committed)
    message(FATAL_ERROR "docs/formulas.md differs from the page tables. Write it anew with\n"
                        "    cmake --build <build dir> --target update_formula_sheet\n"
                        "and commit it.")
endif()
