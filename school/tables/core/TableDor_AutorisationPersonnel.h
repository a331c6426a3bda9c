// The staff members' rights profiles: what a staff member may see and do in the staff client
// and in the web space, one heading per connection mode. One profile, "Profil 1", is built in:
// protected, it is the profile new staff members get.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "school/tables/core/XiNumeroPropre.h"
#include "tables/Xi.h"

namespace qv {

QV_ENUMERATION(TypeOrigineCreationAutorisationPersonnel, OCAPe_Utilisateur, OCAPe_Pre_Profil1)
// The staff client, the web space.
QV_ENUMERATION(TypeModeConnectionPersonnel, MCP_Veltrac, MCP_Net)

// The rights records are packed, one byte per flag.
#define QV_CHAMPS_TypeAutorisationAbsencePersonnel(C) \
  C(Boolean, AutoriserSaisie_Absence)                 \
  C(Boolean, ModifierMotifs_Absence)                  \
  C(Boolean, AutoriserSaisie_AbsenceRepas)            \
  C(Boolean, AutoriserSaisie_AbsenceInternat)         \
  C(Boolean, ConsulterAbsence)                        \
  C(Boolean, AutoriserSaisie_Suivi)                   \
  C(Boolean, AutoriserSaisie_FeuilleAppel)            \
  C(Boolean, SaisieSimplifiee_FeuilleAppel)           \
  C(Boolean, AutoriserEnvoi_Courrier)                 \
  C(Boolean, AutoriserEnvoi_SMS)                      \
  C(Boolean, ConsulterDispense)                       \
  C(Boolean, AutoriserSaisie_Dispense)                \
  C(Boolean, AutoriserSaisieDecompteRepasAPreparer)   \
  C(Boolean, AutoriserSaisieAbsencesDemiPension)
QV_ENREGISTREMENT_COMPACT(TypeAutorisationAbsencePersonnel)

#define QV_CHAMPS_TypeAutorisationPunitionPersonnel(C) C(Boolean, ConsulterRetenuesEtTIG)
QV_ENREGISTREMENT_COMPACT(TypeAutorisationPunitionPersonnel)

#define QV_CHAMPS_TypeAutorisationVieEtablissement(C) \
  C(Boolean, ConsulterActualites)                     \
  C(Boolean, SaisirActualites)                        \
  C(Boolean, ConsulterAgenda)                         \
  C(Boolean, UniquementMesEvenements)                 \
  C(Boolean, AutoriserSaisieAgendas)                  \
  C(Boolean, ConsulterMenus)
QV_ENREGISTREMENT_COMPACT(TypeAutorisationVieEtablissement)

#define QV_CHAMPS_TypeAutorisationCompetencePersonnel(C) \
  C(Boolean, AccesCompetences)                           \
  C(Boolean, AccesPilier1)                               \
  C(Boolean, AccesPilier2)                               \
  C(Boolean, AccesPilier3)                               \
  C(Boolean, AccesPilier4)                               \
  C(Boolean, AccesPilier5)                               \
  C(Boolean, AccesPilier6)                               \
  C(Boolean, AccesPilier7)                               \
  C(Boolean, AccesPilierPerso)                           \
  C(Boolean, SaisirEvaluations)                          \
  C(Boolean, ValiderItems)                               \
  C(Boolean, ValiderCompetences)
QV_ENREGISTREMENT_COMPACT(TypeAutorisationCompetencePersonnel)

#define QV_CHAMPS_TypeAutorisationInfosPersonnel(C) \
  C(Boolean, ModifierFichePersonnel)                \
  C(Boolean, EstAutoriseAEnvoyerMailEtablissement)  \
  C(Boolean, EstAutoriseATelechargerClient)
QV_ENREGISTREMENT_COMPACT(TypeAutorisationInfosPersonnel)

// One heading: 37 bytes.
#define QV_CHAMPS_TypeRubriqueAutorisation(C)                   \
  C(Boolean, SaisieAutorisee)                                   \
  C(TypeAutorisationAbsencePersonnel, AutAbsence)               \
  C(TypeAutorisationPunitionPersonnel, AutPunition)             \
  C(TypeAutorisationVieEtablissement, AutVieEtablissement)      \
  C(TypeAutorisationCompetencePersonnel, AutCompetence)         \
  C(TypeAutorisationInfosPersonnel, AutInfos)
QV_ENREGISTREMENT_COMPACT(TypeRubriqueAutorisation)

// The headings of the two connection modes, MCP_Veltrac first: 74 bytes. The mode of a client
// call is checked against the enumeration where it is read.
using TypeModeAutorisationPersonnel = TTableauIndexe<TypeModeConnectionPersonnel, TypeRubriqueAutorisation>;

#define QV_CHAMPS_TypeAutorisationPersonnel(C)                  \
  C(Cardinal, Ident)                                            \
  C(TypeOrigineCreationAutorisationPersonnel, OrigineCreation)  \
  C(String, Libelle)                                            \
  C(TypeModeAutorisationPersonnel, Autorisations)
QV_ENREGISTREMENT(TypeAutorisationPersonnel)

class TXiAutorisationPersonnel_Base : public TXiClientServeur<TypeAutorisationPersonnel> {
  QV_CLASSE(TXiAutorisationPersonnel_Base)
 public:
  TXiAutorisationPersonnel_Base();

  // Exact lookup on the label; 0 when none.
  Cardinal ChercherParLibelle(const String& ALibelle) const;
  // The built-in profile found by its origin; 0 when none.
  Cardinal ProfilPredefini() const;

  TIndexComparaison<TypeAutorisationPersonnel>* FIndexLibelle;  // unique
  // Unique among the profiles of origin OCAPe_Pre_Profil1, the others left out.
  TIndexComparaison<TypeAutorisationPersonnel>* FIndexOrigine;
};

class TXiAutorisationPersonnel : public TXiAvecNumeroPropre<TXiAutorisationPersonnel_Base> {
  QV_CLASSE(TXiAutorisationPersonnel)
 public:
  TXiAutorisationPersonnel() = default;

  // Zeroed, the user's origin, input allowed in both modes with the default rights of each
  // mode (RubriqueParDefaut).
  void InitialiserContenu(TypeAutorisationPersonnel& AEnregistrement) override;
  // A protected profile is neither changed nor deleted.
  bool EstModifiable(Cardinal ANumero) override;
  bool EstSupprimable(Cardinal ANumero) override;
  // Also empties the protected set (and the default profile, as every number of its own).
  void Vider() override;

  // Adds the number to the protected set; true when it was not there.
  bool ProtegerArticle(Cardinal ANumero) { return FArticlesProteges.Ajouter(ANumero); }
  bool EstArticleProtege(Cardinal ANumero) const { return FArticlesProteges.Contient(ANumero); }

  // The built-in profile, which new staff members get (0: none yet).
  Cardinal NumeroProfilParDefaut() const noexcept { return NumeroPropre(); }
  void SetNumeroProfilParDefaut(Cardinal ANumero) { SetNumeroPropre(ANumero); }

  // The rights of one mode in a new profile: input allowed; in the staff client absences,
  // meal absences, the call sheet and the news; on the web the call sheet and the news.
  static TypeRubriqueAutorisation RubriqueParDefaut(TypeModeConnectionPersonnel AMode);

 private:
  TypeEnsembleCardinal FArticlesProteges;
};

}  // namespace qv
