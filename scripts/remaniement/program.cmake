# The program: the server application over every layer, its entry and its commands.
qv_bibliotheque(qv_program EXCLURE main.cpp)

# The French language module and the Config.lng that names it, written beside the program:
# without a language module the program refuses to start.
add_executable(qv-generer-module-langue outils/GenererModuleLangue.cpp)
target_link_libraries(qv-generer-module-langue PRIVATE qv_core)

add_executable(quorvale-serveur main.cpp)
target_link_libraries(quorvale-serveur PRIVATE qv_program)
# The administration command (creating the start-up base while the server is stopped).
add_executable(quorvale-admin outils/AdministrationServeur.cpp)
target_link_libraries(quorvale-admin PRIVATE qv_program)
add_dependencies(quorvale-admin quorvale-serveur)
add_custom_command(TARGET quorvale-serveur POST_BUILD
                   COMMAND qv-generer-module-langue $<TARGET_FILE_DIR:quorvale-serveur>
                   COMMENT "Module de langue français beside the program")
