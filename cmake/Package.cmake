# The builder keeps its own record of what is out of date, so it runs on every build.
set(PACKAGE_DIR ${PROJECT_BINARY_DIR}/package)
add_custom_target(app-package ALL
    COMMAND /usr/bin/python3 -B ${PROJECT_SOURCE_DIR}/tools/package/build.py ${PROJECT_SOURCE_DIR}/assets ${PACKAGE_DIR}
    COMMENT "Updating the application package"
    VERBATIM)
