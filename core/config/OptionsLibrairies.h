// The library options: developer switches of the object model, the table engine, the base and
// the network layers, read directly by the code they govern.
#pragma once

#include "core/config/OptionsDynamiques.h"

namespace qv {

// How a failed assertion is handled.
QV_ENUMERATION(TypeOptionAssert, cAssertStd, cAssertAsmInt3, cAssertDialogue)

#define QV_CHAMPS_OPTIONS_LIBRAIRIES(OPTION, GROUPE)                                                           \
  OPTION(Boolean, debug, false, u"active le mode de debug (accès aux menus + infos détaillées)")               \
  GROUPE(trace, OPTION(Boolean, actif, false, u"activation des traces"))                                       \
  GROUPE(xi,                                                                                                   \
         OPTION(Boolean, debugxi, false, u"debug des xi")                                                      \
         OPTION(Boolean, decalagenumeros, false, u"décalage numéros articles des xi (désactivez pour cacher les bugs)") \
         OPTION(Boolean, verifximodifie, false, u"vérification de non validation")                              \
         OPTION(Boolean, verifindexes, false, u"vérification des indexes")                                      \
         OPTION(Boolean, IgnoreCheckCurrent, true, u"ignore interdiction usage article \"courant\""))           \
  GROUPE(assertions,                                                                                           \
         OPTION(TypeOptionAssert, asm_int_3, cAssertStd, u"Point d'arrêt automatique sur assertion fausse"))   \
  GROUPE(netbase, OPTION(Boolean, affichageTrace, false, u"Affichage du compte rendu de la lecture et écriture")) \
  GROUPE(database,                                                                                             \
         OPTION(Boolean, coutVerificateurs, false,                                                             \
                u"trace dans le journal d'événements la durée des vérificateurs les plus coûteux"))             \
  GROUPE(resultatbase,                                                                                         \
         OPTION(Boolean, tracer, false, u"trace dans le journal d'événements chaque levée d'un résultat de base") \
         OPTION(Boolean, tracerpileappel, false, u"trace la pile d'appels après chaque levée d'un résultat de base") \
         OPTION(Integer, profondeurpileappels, -1, u"Profondeur pile d'appels (-1 pour tracer la pile complète)")) \
  GROUPE(serveurhttp,                                                                                          \
         OPTION(Boolean, TracesThreadEcoute, false, u"Active les traces du thread d'écoute du TServeurHttp"))  \
  GROUPE(reseau,                                                                                               \
         OPTION(Cardinal, TaillePaquetsFlux, 64, u"Taille des \"paquets\" lors de l'envoi de flux (en Ko)")    \
         OPTION(Cardinal, TraceChargementBase, 0, u"Trace des temps de transfert de flux"))                    \
  GROUPE(GestionTransfertFlux,                                                                                 \
         OPTION(Boolean, CalculEmpreinteFluxComplet, false, u"Calcule une empreinte du flux complet côté serveur"))

QV_DECLARER_OPTIONS(TypeOptionsLibrairies, u"Options Librairies", QV_CHAMPS_OPTIONS_LIBRAIRIES)

extern const TypeOptionsLibrairies OptionsLibrairiesParDefaut;
// The live options, read without locks; written only at start-up and by the options form.
extern TypeOptionsLibrairies OptionsLibrairiesCourantes;

// Each instance has its own trees but works on the one global record OptionsLibrairiesCourantes.
// Initialiser takes a picture of that record and Valider writes every bound option back, not just
// the edited ones, so a wrapper filled earlier can overwrite values changed in the record since.
// Paths come from the declaration above: the field debugxi in group xi is bound as "xi.debugxi",
// and debug, which is in no group, as "debug". Adding an option to that list is enough to have it
// bound, listed and saved.
class TOptionsWrapperLibrairies : public TOptionsWrapperRTTI<TypeOptionsLibrairies> {
 public:
  // Can run in the constructor body because the base class and its option list are already built
  // by then. It keeps the record's address, copies the defaults and collects the options, but
  // reads no value: the trees are still empty afterwards, so Initialiser must run before options
  // are listed, edited or saved. The options name taken here also names the file, "Options
  // Librairies.xml" in the option folder; changing it would leave an existing file unread.
  TOptionsWrapperLibrairies() { LierEnregistrement(&OptionsLibrairiesCourantes, OptionsLibrairiesParDefaut); }
  // FromFile puts this name into the question given to the confirmation callback; without the
  // override the user would see the base class's name and could not tell which options are
  // concerned.
  String NomClasse() const override { return u"TOptionsWrapperLibrairies"; }
};

// Start-up: the defaults into the live record, then the option file over them.
void InitialiserOptionsLibrairies();

}  // namespace qv
