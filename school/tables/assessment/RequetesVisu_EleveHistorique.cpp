/*
 * Turns a past-year student's last and first names into the text of a requested name format. The
 * static method works on a record already at hand; the numbered one reads the record first, then
 * hands it over.
 */
#include "school/tables/assessment/RequetesVisu_EleveHistorique.h"

#include "core/base/Chaines.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/RequetesVisu_Individu.h"

namespace qv {

String TRequetesVisuEleveHistorique::StrEleveHistorique(const TypeEleveHistorique& E, TypeModeNomEtPrenom AFormat) {
  const String& Nom = E.Nom;
  const String& Prenom = E.Prenom;
  switch (AFormat) {
    case MNP_Nom: return Nom;
    case MNP_Prenom:
    case MNP_Prenoms: return Prenom;
    // These formats give the same text here, with the first name whole. An empty first name
    // returns the last name alone, which avoids a trailing space.
    case MNP_Nom_Prenom:
    case MNP_Nom_Prenoms:
    case MNP_Nom_PremierPrenomFormatte: return Prenom.empty() ? Nom : Nom + u" " + Prenom;
    case MNP_Nom_IPrenom: return Prenom.empty() ? Nom : Nom + u" " + InitialeNom(Prenom) + u".";
    // The full stop is added only to a result of one character, as when one name is missing: "M"
    // becomes "M.", while "ML" stays bare and an empty text stays empty.
    case MNP_INom_IPrenom: {
      const String Texte = InitialeNom(Nom) + InitialeNom(Prenom);
      return Texte.size() == 1 ? Texte + u"." : Texte;
    }
    // Here the stop and space follow the initial, so an empty first name must be handled apart or
    // the text would start with ". ".
    case MNP_IPrenom_Nom: return Prenom.empty() ? Nom : InitialeNom(Prenom) + u". " + Nom;
    case MNP_Prenom_Nom:
    case MNP_PremierPrenomFormatte_Nom: return Prenom.empty() ? Nom : Prenom + u" " + Nom;
    case MNP_1er_Prenom:
    case MNP_1er_PrenomFormatte: return PremierMotPrenom(Prenom);
    default: return {};
  }
}

String TRequetesVisuEleveHistorique::StrEleveHistoriqueNumero(Cardinal ANumero, TypeModeNomEtPrenom AFormat) const {
  TypeEleveHistorique E;
  // The number 0 never reaches the table.
  if (!FEleves || ANumero == 0 || !FEleves->LireSiExiste(ANumero, E)) return {};
  return StrEleveHistorique(E, AFormat);
}

// The school base's display texts of the past-year students.
template <>
TRequetesVisuEleveHistorique* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuEleveHistorique>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuEleveHistorique>(Table<TXiEleveHistorique>()));
}

}  // namespace qv
