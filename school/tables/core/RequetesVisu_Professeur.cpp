#include "school/tables/core/RequetesVisu_Professeur.h"

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/RequetesVisu_Civilite.h"
#include "school/tables/core/TableDor_Professeur.h"

namespace qv {

namespace {
// The first letter, in capitals.
String Initiale(const String& ATexte) { return ATexte.empty() ? String() : MajusculesFr(StringView(ATexte).substr(0, 1)); }
// A then a space and B, the space only when B is not empty.
String Joindre(const String& A, const String& B) { return B.empty() ? A : A + u" " + B; }
}  // namespace

String TRequetesVisuProfesseur::StrProfesseur(const TypeProfesseur& P, TypeModeNomEtPrenom AFormat) const {
  const String Civilite = FCivilites ? FCivilites->GetLibelleCivilite(P.NumeroCivilite) : String();
  const auto AvecCivilite = [&](const String& ATexte) { return Civilite.empty() ? ATexte : Civilite + u" " + ATexte; };
  const String NomIPrenom = P.Prenom.empty() ? P.Nom : P.Nom + u" " + Initiale(P.Prenom) + u".";
  String IPrenomNom = P.Prenom.empty() ? String() : Initiale(P.Prenom) + u".";
  if (!P.Nom.empty()) IPrenomNom += u" " + P.Nom;
  String Texte;
  switch (AFormat) {
    case MNP_Nom: Texte = P.Nom; break;
    case MNP_Civ_Nom: Texte = AvecCivilite(P.Nom); break;
    case MNP_Prenom:
    case MNP_1er_Prenom:
    case MNP_Prenoms:
    case MNP_1er_PrenomFormatte: Texte = P.Prenom; break;
    case MNP_Nom_Prenom:
    case MNP_Nom_Prenoms:
    case MNP_Nom_PremierPrenomFormatte: Texte = Joindre(P.Nom, P.Prenom); break;
    case MNP_Civ_Nom_Prenom:
    case MNP_Civ_Nom_Prenoms: Texte = AvecCivilite(Joindre(P.Nom, P.Prenom)); break;
    case MNP_Nom_IPrenom: Texte = NomIPrenom; break;
    case MNP_Civ_Nom_IPrenom: Texte = AvecCivilite(NomIPrenom); break;
    case MNP_INom_IPrenom:
      Texte = String(Trim(Initiale(P.Nom) + Initiale(P.Prenom)));
      if (Texte.size() == 1) Texte += u".";
      break;
    case MNP_IPrenom_Nom: Texte = IPrenomNom; break;
    case MNP_Civ_IPrenom_Nom: Texte = AvecCivilite(IPrenomNom); break;
    case MNP_Prenom_Nom:
    case MNP_PremierPrenomFormatte_Nom: Texte = Joindre(P.Prenom, P.Nom); break;
    case MNP_Civ_Prenom_Nom: Texte = AvecCivilite(Joindre(P.Prenom, P.Nom)); break;
    default: break;
  }
  return String(Trim(Texte));
}

String TRequetesVisuProfesseur::StrProfesseurNumero(Cardinal ANumero, TypeModeNomEtPrenom AFormat) const {
  TypeProfesseur P;
  if (!FProfesseurs || ANumero == 0 || !FProfesseurs->LireSiExiste(ANumero, P)) return {};
  return StrProfesseur(P, AFormat);
}

// The school base's display queries of the teachers: only the teachers and the civilities' texts
// are read yet, the other objects of the list are not given.
template <>
TRequetesVisuProfesseur* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuProfesseur>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuProfesseur>(
      Table<TXiProfesseur>(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      Requetes<TRequetesVisuCivilite>(), nullptr, nullptr));
}

}  // namespace qv
