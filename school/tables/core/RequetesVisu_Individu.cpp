/*
 * Builds a person's display texts in two layers. Free functions assemble a name from ready strings
 * according to a format; the class methods fetch the person through the virtual LireIndividu, then
 * resolve its title and address numbers through two query objects. A subclass supplies the lookup,
 * and its false answer becomes an empty text in the getters. Students' names have their own
 * function, which treats the formats with several first names itself and hands the remaining ones
 * to the general function without a title.
 */
#include "school/tables/core/RequetesVisu_Individu.h"

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/Requetes_Coordonnees.h"
#include "school/tables/lists/RequetesVisu_Civilite.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"

namespace qv {

namespace {
// A then a space and B, the space only when B is not empty.
String Joindre(const String& A, const String& B) { return B.empty() ? A : A + u" " + B; }
}  // namespace

String InitialeNom(const String& ANom) { return ANom.empty() ? String() : MajusculesFr(StringView(ANom).substr(0, 1)); }

String FormaterNomEtPrenom(const String& ACivilite, const String& ANom, const String& APrenom,
                           TypeModeNomEtPrenom AMode) {
  // The space is added even before an empty text; the trim at the end of the function removes it,
  // so the title "M." with no name gives "M.".
  const auto AvecCivilite = [&](const String& ATexte) { return ACivilite.empty() ? ATexte : ACivilite + u" " + ATexte; };
  const String NomIPrenom = APrenom.empty() ? ANom : ANom + u" " + InitialeNom(APrenom) + u".";
  String IPrenomNom = APrenom.empty() ? String() : InitialeNom(APrenom) + u".";
  if (!ANom.empty()) IPrenomNom += u" " + ANom;
  String Texte;
  switch (AMode) {
    case MNP_Nom: Texte = ANom; break;
    case MNP_Civ_Nom: Texte = AvecCivilite(ANom); break;
    // One first name is known here, so these four formats give it unchanged. The student function
    // answers MNP_Prenoms and MNP_1er_PrenomFormatte itself and does not come here for them.
    case MNP_Prenom:
    case MNP_1er_Prenom:
    case MNP_Prenoms:
    case MNP_1er_PrenomFormatte: Texte = APrenom; break;
    case MNP_Nom_Prenom:
    case MNP_Nom_Prenoms:
    case MNP_Nom_PremierPrenomFormatte: Texte = Joindre(ANom, APrenom); break;
    case MNP_Civ_Nom_Prenom:
    case MNP_Civ_Nom_Prenoms: Texte = AvecCivilite(Joindre(ANom, APrenom)); break;
    case MNP_Nom_IPrenom: Texte = NomIPrenom; break;
    case MNP_Civ_Nom_IPrenom: Texte = AvecCivilite(NomIPrenom); break;
    case MNP_INom_IPrenom:
      Texte = String(Trim(InitialeNom(ANom) + InitialeNom(APrenom)));
      // Two initials stay without a point, as in "AE", while a single one gets it, as in "A.";
      // when both names are empty the text stays empty.
      if (Texte.size() == 1) Texte += u".";
      break;
    case MNP_IPrenom_Nom: Texte = IPrenomNom; break;
    case MNP_Civ_IPrenom_Nom: Texte = AvecCivilite(IPrenomNom); break;
    case MNP_Prenom_Nom:
    case MNP_PremierPrenomFormatte_Nom: Texte = Joindre(APrenom, ANom); break;
    case MNP_Civ_Prenom_Nom: Texte = AvecCivilite(Joindre(APrenom, ANom)); break;
    default: break;
  }
  return String(Trim(Texte));
}

String PremierMotPrenom(const String& APrenom) {
  const StringView Prenom = Trim(APrenom);
  // With no space, find gives npos and substr keeps the whole name.
  return String(Prenom.substr(0, Prenom.find(u' ')));
}

String PremierPrenomFormatte(const String& APrenom) {
  String Texte;
  Texte.reserve(APrenom.size());
  for (size_t I = 0; I < APrenom.size(); ++I) {
    const StringView Lettre = StringView(APrenom).substr(I, 1);
    // These letters are copied as they are, not raised to capitals: "abc-def" stays "abc-def". The
    // hyphen is looked for in the source text, just before the current letter.
    if (I == 0 || APrenom[I - 1] == u'-')
      Texte += Lettre;
    else
      Texte += MinusculesFr(Lettre);
  }
  // The search starts at index 3, so a space after one or two letters does not cut the name,
  // whereas "ABC DEF" gives "Abc". For a text shorter than that, find gives npos and the whole
  // text is returned.
  const size_t Espace = Texte.find(u' ', 3);
  return Espace == String::npos ? Texte : Texte.substr(0, Espace);
}

String FormaterNomEtPrenomsEleve(const String& ANom, const String& APrenom, const String& APrenom2,
                                 const String& APrenom3, TypeModeNomEtPrenom AMode) {
  // Each first name after the text, the joins trimmed: an empty one leaves no double space.
  const auto AvecPrenoms = [&](const String& ATexte) {
    String Texte = ATexte;
    // Joindre omits its space just for an empty second part. When the text so far is empty the
    // join begins with a space, which the trim removes before the next first name is added.
    for (const String* Prenom : {&APrenom2, &APrenom3}) Texte = String(Trim(Joindre(Texte, *Prenom)));
    return Texte;
  };
  String Texte;
  switch (AMode) {
    // The formats with a title must stop here with an empty text: through the default case they
    // would return the name without its title.
    case MNP_Civ_Nom:
    case MNP_Civ_Nom_Prenom:
    case MNP_Civ_Nom_IPrenom:
    case MNP_Civ_IPrenom_Nom:
    case MNP_Civ_Prenom_Nom:
    case MNP_Civ_Nom_Prenoms: break;
    case MNP_2eme_Prenom: Texte = APrenom2; break;
    case MNP_3eme_Prenom: Texte = APrenom3; break;
    case MNP_Prenoms: Texte = AvecPrenoms(APrenom); break;
    case MNP_Nom_Prenoms: Texte = AvecPrenoms(String(Trim(Joindre(ANom, APrenom)))); break;
    case MNP_Nom_PremierPrenomFormatte:
      Texte = APrenom.empty() ? ANom : ANom + u" " + PremierPrenomFormatte(APrenom);
      break;
    case MNP_PremierPrenomFormatte_Nom:
      Texte = APrenom.empty() ? ANom : PremierPrenomFormatte(APrenom) + u" " + ANom;
      break;
    // This case cuts at the first space but keeps the letter case: "ABC DEF" gives "ABC" here and
    // "Abc" in the two formats above.
    case MNP_1er_PrenomFormatte: Texte = PremierMotPrenom(APrenom); break;
    default: return FormaterNomEtPrenom(String(), ANom, APrenom, AMode);
  }
  return String(Trim(Texte));
}

String TRequetesVisuIndividu::GetLibelleCivilite(Cardinal ANumero) const {
  TypeIndividuVisu I;
  // LireIndividu has to come first in the condition, since it fills the title number used after
  // it.
  return LireIndividu(ANumero, I) && FCivilites ? FCivilites->GetLibelleCivilite(I.NumeroCivilite) : String();
}

String TRequetesVisuIndividu::GetNomIndividu(Cardinal ANumero, TypeModeNomEtPrenom AMode) const {
  TypeIndividuVisu I;
  if (!LireIndividu(ANumero, I)) return {};
  // Without the titles' object the name is still built, just with no title in front.
  const String Civilite = FCivilites ? FCivilites->GetLibelleCivilite(I.NumeroCivilite) : String();
  return FormaterNomEtPrenom(Civilite, I.Nom, I.Prenom, AMode);
}

#define QV_TEXTE_ADRESSE_INDIVIDU_(Operation, Texte)                                    \
  String TRequetesVisuIndividu::Operation(Cardinal ANumero) const {                     \
    TypeIndividuVisu I;                                                                 \
    if (!FCoordonnees || !LireIndividu(ANumero, I)) return {};                          \
    return Texte;                                                                       \
  }
QV_TEXTE_ADRESSE_INDIVIDU_(GetAdresse1, FCoordonnees->GetInfosAdresse(I.NumeroCoordonnees).Adresse1)
QV_TEXTE_ADRESSE_INDIVIDU_(GetAdresse2, FCoordonnees->GetInfosAdresse(I.NumeroCoordonnees).Adresse2)
QV_TEXTE_ADRESSE_INDIVIDU_(GetAdresse3, FCoordonnees->GetInfosAdresse(I.NumeroCoordonnees).Adresse3)
QV_TEXTE_ADRESSE_INDIVIDU_(GetAdresse4, FCoordonnees->GetInfosAdresse(I.NumeroCoordonnees).Adresse4)
QV_TEXTE_ADRESSE_INDIVIDU_(GetCodePostal, FCoordonnees->GetInfosAdresse(I.NumeroCoordonnees).CodePostal)
QV_TEXTE_ADRESSE_INDIVIDU_(GetVille, FCoordonnees->GetVilleDeCoordonnees(I.NumeroCoordonnees))
QV_TEXTE_ADRESSE_INDIVIDU_(GetCodeDepartement, FCoordonnees->GetCodeDepartementDeCoordonnees(I.NumeroCoordonnees))
QV_TEXTE_ADRESSE_INDIVIDU_(GetPays, FCoordonnees->GetPaysDeCoordonnees(I.NumeroCoordonnees))
#undef QV_TEXTE_ADRESSE_INDIVIDU_

bool TRequetesVisuInspecteurPedagogique::LireIndividu(Cardinal ANumero, TypeIndividuVisu& AIndividu) const {
  TypeInspecteurPedagogique E{};
  // Number 0 means no person and is refused before the table is asked. AIndividu is filled on
  // success alone, so a caller must not use it after false.
  if (!FInspecteurs || ANumero == 0 || !FInspecteurs->LireSiExiste(ANumero, E)) return false;
  AIndividu = {E.NumeroCivilite, E.Nom, E.Prenom, E.NumeroCoordonnees};
  return true;
}

String TRequetesVisuPersonnel::GetFonctionPersonnel(Cardinal ANumero) const {
  TypeIndividuVisu I;
  if (!LireIndividu(ANumero, I)) return {};
  const Cardinal Fonction = FonctionDePersonnel(ANumero);
  return Fonction == 0 ? String() : NomFonction(Fonction);
}

// The school base's texts of inspectors and of staff.
template <>
TRequetesVisuInspecteurPedagogique* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuInspecteurPedagogique>() {
  // The new object keeps plain pointers to the table and to the two query objects, which must
  // therefore outlive it.
  return EnregistrerRequetes(std::make_unique<TRequetesVisuInspecteurPedagogique>(
      Table<TXiInspecteurPedagogique>(), Requetes<TRequetesVisuCivilite>(), Requetes<TRequetesVisuCoordonnees>()));
}
template <>
TRequetesVisuPersonnel* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuPersonnel>() {
  // The six null pointers fill parameters the constructor leaves unnamed; the last two arguments
  // alone reach TRequetesVisuIndividu.
  return EnregistrerRequetes(std::make_unique<TRequetesVisuPersonnel>(
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, Requetes<TRequetesVisuCivilite>(),
      Requetes<TRequetesVisuCoordonnees>()));
}

}  // namespace qv
