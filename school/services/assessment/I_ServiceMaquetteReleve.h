// The remote service of the mark-sheet templates (assessment services): IServiceMaquetteReleve,
// its 58 operations in wire order (a client sends 3 + the position): the creation, one setter
// per option of a template, the deletions. Declared only: no service implements or registers
// it yet.
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/core/TableDor_MaquetteReleve.enregistrement.h"

namespace qv {

// The setter of one option of a template: Modifier<Option>(ANumeroMaquetteReleve, A<Option>).
#define QV_MODIFIER_MAQUETTE_(M, Option, Mode, Type) \
  M(void, Modifier##Option, (Valeur, Cardinal, ANumeroMaquetteReleve), (Mode, Type, A##Option))
#define QV_MODIFIER_MAQUETTE_BOOLEEN_(M, Option) QV_MODIFIER_MAQUETTE_(M, Option, Valeur, Boolean)
#define QV_MODIFIER_MAQUETTE_TEXTE_(M, Option) QV_MODIFIER_MAQUETTE_(M, Option, Const, String)

#define QV_METHODES_IServiceMaquetteReleve(M)                                                             \
  M(void, Creer, (Const, String, ALibelle), (Out, Cardinal, ANumeroCree))                                 \
  QV_MODIFIER_MAQUETTE_TEXTE_(M, Libelle)                                                                 \
  QV_MODIFIER_MAQUETTE_TEXTE_(M, TitreReleve)                                                             \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherEnteteEtablissement)                                           \
  QV_MODIFIER_MAQUETTE_TEXTE_(M, NomEntete)                                                               \
  QV_MODIFIER_MAQUETTE_(M, AfficherDestinataire, Valeur, TypeAffichageDestinataire)                       \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, DestinataireNomPlusPrenom)                                             \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, DestinataireFormatEnveloppe)                                           \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherCadreAdresse)                                                  \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherConseilDeClasse)                                               \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherMEF)                                                           \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, Afficher2ndPrenom)                                                     \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherEffectif)                                                      \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherSanction)                                                      \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherPunition)                                                      \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherRetard)                                                        \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherAbsenceInjustifiees)                                           \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherHCoursManquees)                                                \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherAbsence)                                                       \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherNaissance)                                                     \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherPhotoEleve)                                                    \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherNoNational)                                                    \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherRegime)                                                        \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherRedoublant)                                                    \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherEtabPrecedent)                                                 \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherProfPrincipal)                                                 \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherCommentaire)                                                   \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherCoefficients)                                                  \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherMoyenneDevoirs)                                                \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficheMoyennesAnneeEtPeriode)                                         \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficheMoyennesInfEtSup)                                               \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherAppreciations)                                                 \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherAppreciationParSousService)                                    \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherAppreciationPiedDeReleve)                                      \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AppliquerOrdreMatiereBulletin)                                         \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, OrientationPortrait)                                                   \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherSignature)                                                     \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherNomSignataire)                                                 \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherCoSignature)                                                   \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherNomCoSignataire)                                               \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherDate)                                                          \
  M(void, ModifierAfficherDateDevoir, (Valeur, Cardinal, ANumeroMaquetteReleve), (Valeur, Boolean, AAfficherDate)) \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherMoyenneGenerale)                                               \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherMoyenneClasse)                                                 \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherClassement)                                                    \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherMention)                                                       \
  QV_MODIFIER_MAQUETTE_TEXTE_(M, TexteMention)                                                            \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AjoutMentionNoDePage)                                                  \
  QV_MODIFIER_MAQUETTE_TEXTE_(M, NomSignataire)                                                           \
  QV_MODIFIER_MAQUETTE_TEXTE_(M, NomCoSignataire)                                                         \
  M(void, ModifierAvecCadreEsthetiqueReleve, (Valeur, Cardinal, ANumeroMaquetteReleve),                  \
    (Valeur, TypeBlocsPiedDeReleve, ABlocsPiedDeReleve), (Valeur, Boolean, AAvecCadre))                   \
  M(void, ModifierCouleurFondEsthetiqueReleve, (Valeur, Cardinal, ANumeroMaquetteReleve),                \
    (Valeur, TypeBlocsPiedDeReleve, ABlocsPiedDeReleve), (Valeur, TColor, ACouleur))                      \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherCompetences)                                                   \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherItemsValides)                                                  \
  QV_MODIFIER_MAQUETTE_BOOLEEN_(M, AfficherEvaluations)                                                   \
  M(void, ModifierNumeroEntete, (Valeur, Cardinal, ANumeroMaquetteReleve), (Valeur, Cardinal, ANumeroEntete)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroMaquetteReleve))                                           \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauMaquettesReleve),               \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceMaquetteReleve, "{2F55CB2A-D529-4360-BA80-3391F81E07E8}")

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceMaquetteReleve> GetServiceMaquetteReleve(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
