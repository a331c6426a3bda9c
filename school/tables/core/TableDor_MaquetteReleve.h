// The layouts of the marks statement: what a printed statement shows, its titles, signatories
// and print header. The built-in "Standard" layout is the one a new class takes; the table
// keeps its number.
#pragma once

#include <functional>

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "school/tables/core/TableDor_OriginePredefinie.h"
#include "school/tables/core/XiNumeroPropre.h"

namespace qv {

class TXiEntete;

QV_ENUMERATION(TypeOrigineCreationMaquetteReleve, OCMR_Utilisateur, OCMR_Pre_Standard)
QV_ENUMERATION(TypeAffichageDestinataire, AD_NePasAfficher, AD_AfficherNom, AD_AfficherAdresse)
// The two blocks at the foot of a statement: school life, appraisal.
QV_ENUMERATION(TypeBlocsPiedDeReleve, BPR_VieScolaire, BPR_Appreciation)

#define QV_CHAMPS_TypeEsthetiqueReleve(C) \
  C(Boolean, AvecCadre)                   \
  C(Integer, CouleurFond)
QV_ENREGISTREMENT(TypeEsthetiqueReleve)
using TypeParamEsthetiqueReleve = TTableauIndexe<TypeBlocsPiedDeReleve, TypeEsthetiqueReleve>;

// The label trimmed is "Standard", ignoring case.
bool EstLibelleMaquetteStandard(StringView ALibelle);

#define QV_CHAMPS_TypeMaquetteReleve(C)                 \
  C(Cardinal, Ident)                                    \
  C(TypeOrigineCreationMaquetteReleve, OrigineCreation) \
  C(String, Libelle)                                    \
  C(String, TitreReleve)                                \
  C(Boolean, AfficherEnteteEtablissement)               \
  C(String, NomEntete)                                  \
  C(Boolean, AfficherNaissance)                         \
  C(Boolean, AfficherRegime)                            \
  C(Boolean, AfficherEtabPrecedent)                     \
  C(Boolean, AfficherPhotoEleve)                        \
  C(Boolean, AfficherNoNational)                        \
  C(Boolean, AfficherRedoublant)                        \
  C(Boolean, AfficherEffectif)                          \
  C(Boolean, AfficherMEF)                               \
  C(Boolean, AfficherDate)                              \
  C(Boolean, AfficherProfPrincipal)                     \
  C(Boolean, AfficherConseilDeClasse)                   \
  C(Boolean, AfficherCadreAdresse)                      \
  C(TypeAffichageDestinataire, AfficherDestinataire)    \
  C(Boolean, DestinataireFormatEnveloppe)               \
  C(Boolean, DestinataireNomPlusPrenom)                 \
  C(Boolean, Afficher2ndPrenom)                         \
  C(Boolean, AfficherMention)                           \
  C(String, TexteMention)                               \
  C(Boolean, AjoutMentionNoDePage)                      \
  C(Boolean, AfficherCommentaire)                       \
  C(Boolean, AfficherCoefficients)                      \
  C(Boolean, AfficherDateDevoir)                        \
  C(Boolean, AfficherMoyenneGenerale)                   \
  C(Boolean, AfficherMoyenneClasse)                     \
  C(Boolean, AfficherClassement)                        \
  C(Boolean, AfficherMoyenneDevoirs)                    \
  C(Boolean, AfficheMoyennesInfEtSup)                   \
  C(Boolean, AfficheMoyennesAnneeEtPeriode)             \
  C(Boolean, AfficherAppreciations)                     \
  C(Boolean, AfficherAppreciationParSousService)        \
  C(Boolean, AfficherAbsence)                           \
  C(Boolean, AfficherHCoursManquees)                    \
  C(Boolean, AfficherAbsenceInjustifiees)               \
  C(Boolean, AfficherRetard)                            \
  C(Boolean, AfficherPunition)                          \
  C(Boolean, AfficherSanction)                          \
  C(Boolean, AfficherNombreAbsence)                     \
  C(Boolean, AfficherNombreAbsenceInternat)             \
  C(Boolean, AfficherNombreAbsenceDemiPension)          \
  C(Boolean, AfficherCachetEtablissement)               \
  C(Boolean, AfficherAppreciationPiedDeReleve)          \
  C(Boolean, AppliquerOrdreMatiereBulletin)             \
  C(Boolean, AfficherSignature)                         \
  C(Boolean, AfficherNomSignataire)                     \
  C(Boolean, AfficherNomCoSignataire)                   \
  C(String, NomCoSignataire)                            \
  C(Boolean, AfficherCoSignature)                       \
  C(Boolean, OrientationPortrait)                       \
  C(String, NomSignataire)                              \
  C(TypeParamEsthetiqueReleve, EsthetiqueReleve)        \
  C(Boolean, AfficherCompetences)                       \
  C(Boolean, AfficherItemsValides)                      \
  C(Boolean, AfficherEvaluations)                       \
  C(Cardinal, NumeroEntete)
QV_ENREGISTREMENT(TypeMaquetteReleve)

// The built-in "Standard" layout's number follows the transaction levels; Vider sets it to 0.
// Only an existing layout of the user's origin is modifiable and deletable.
class TXiMaquetteReleve : public TXiAvecNumeroPropre<TXiModifiableSiUtilisateur<TypeMaquetteReleve>> {
  QV_CLASSE(TXiMaquetteReleve)
 public:
  explicit TXiMaquetteReleve(TXiEntete* AEntetes);

  // NumeroEntete towards the print headers, 0 refused.
  void DeclarerReferences() override;
  // The defaults of a new layout: the period's statement title, the school's header and the
  // main print header, the address block, identity, numbers and absences shown, portrait.
  void InitialiserContenu(TypeMaquetteReleve& AEnregistrement) override;

  // The built-in "Standard" layout, set by the built-in-articles manager (0: none).
  Cardinal GetNumeroMaquetteStandard() const noexcept { return NumeroPropre(); }
  void SetNumeroMaquetteStandard(Cardinal ANumero) { SetNumeroPropre(ANumero); }

  // Where a new layout reads the headers table's main header (0 until it is given one).
  void SetLectureEntetePrincipale(std::function<Cardinal()> ALecture) {
    FLectureEntetePrincipale = std::move(ALecture);
  }

  // Unique (Libelle); the built-in "Standard" (FIndexOrigine); non-unique (NumeroEntete).
  TIndexComparaison<TypeMaquetteReleve>* FIndexLibelle;
  TIndexComparaison<TypeMaquetteReleve>* FIndexEntete;

 private:
  TXiEntete* FEntetes;
  std::function<Cardinal()> FLectureEntetePrincipale;
};

}  // namespace qv
