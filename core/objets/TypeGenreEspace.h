// The kinds of web space and the audiences of published content, with the static operations
// over the kinds.
#pragma once

#include "core/objets/InfoType.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {

QV_ENUMERATION(TypeGenreEspace, Espace_Commun, Espace_Professeur, Espace_Parent, Espace_Eleve, Espace_Entreprise, Espace_Academie, Mobile_Eleve, Mobile_Parent, Mobile_Professeur, Mobile_Commun, Administration_Inutilise, Administration_Serveur, Administration_ServeurHttp, Espace_Etablissement)
QV_ENUMERATION(TypeGenreInternetPublic, InternetPublic_Classe, InternetPublic_Groupe, InternetPublic_Professeur, InternetPublic_Parent, InternetPublic_Eleve, InternetPublic_MaitreDeStage, InternetPublic_Inspecteur, InternetPublic_Personnel)

using TypeListeEspaces = TEnsemble<TypeGenreEspace>;

class TTypeGenreEspace : public TClasseNonInstanciable {
 public:
  static constexpr bool EstUnEspaceVS(TypeGenreEspace AGenreEspace) { return AGenreEspace == Espace_Academie; }
  // The spaces of people (teachers, parents, students, companies, inspectors, staff), with the
  // mobile ones and the common one when asked; never Mobile_Commun nor the administration's.
  static constexpr TypeListeEspaces GetListeEspaces(bool AAvecEspaceMobile, bool AAvecEspaceCommun) {
    TypeListeEspaces R{Espace_Professeur, Espace_Parent, Espace_Eleve, Espace_Entreprise, Espace_Academie, Espace_Etablissement};
    if (AAvecEspaceMobile) R.Inclure(Mobile_Eleve).Inclure(Mobile_Parent).Inclure(Mobile_Professeur);
    if (AAvecEspaceCommun) R.Inclure(Espace_Commun);
    return R;
  }
  static constexpr TypeGenreInternetPublic GetPublicDEspace(TypeGenreEspace AGenreEspace) {
    switch (AGenreEspace) {
      case Espace_Professeur: return InternetPublic_Professeur;
      case Espace_Eleve: return InternetPublic_Eleve;
      case Espace_Entreprise: return InternetPublic_MaitreDeStage;
      case Espace_Academie: return InternetPublic_Inspecteur;
      case Espace_Etablissement: return InternetPublic_Personnel;
      default: return InternetPublic_Parent;
    }
  }
  static constexpr TypeGenreEspace EspaceToEspaceMobile(TypeGenreEspace AGenreEspace) {
    switch (AGenreEspace) {
      case Espace_Professeur: return Mobile_Professeur;
      case Espace_Parent: return Mobile_Parent;
      case Espace_Eleve: return Mobile_Eleve;
      default: return AGenreEspace;
    }
  }
};

}  // namespace qv
