#include "school/stored/people/OperationsBaseCourante.h"

#include <utility>

#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/teaching/TableDor_InformationBase.h"
#include "school/tables/parameters/ParametresDor_Site.h"

namespace qv {

Cardinal IdentificateurBaseDeRang(Integer ARang) {
  if (ARang < 0 || ARang >= CNombreBasesXiVlt) throw ERangeError(u"Rang de base hors limites");
  // The base the process-wide list pairs with that rank (the server fills no other table of
  // bases).
  TBaseXiDor* Base = GetBaseXiDor(ARang);
  if (!Base) throw ERangeError(u"Aucune base chargée à ce rang");
  return Base->Parametres<TParametresPropriete>()->GetIdentificateurBase();
}

Integer AnneeDebutAnneeScolaire(TBaseXiVlt* ABaseXi) {
  Word Annee = 0, Mois = 0, Jour = 0;
  DecodeDate(ABaseXi->Parametres<TParametresAnnee>()->GetPremiereDate(), Annee, Mois, Jour);
  return Annee;
}

namespace {
TEnregistrementConversionBase& Enregistrement() {
  static TEnregistrementConversionBase L;
  return L;
}
}  // namespace

std::vector<String>& ConversionsBaseEnregistrees() {
  static std::vector<String> L;
  return L;
}

TEnregistrementConversionBase DefinirEnregistrementConversionBase(TEnregistrementConversionBase AEnregistrement) {
  return std::exchange(Enregistrement(), std::move(AEnregistrement));
}

bool EnregistrerConversionBaseCourante(const TypeVersion& AVersion) {
  if (const auto& E = Enregistrement()) return E(AVersion);
  ConversionsBaseEnregistrees().push_back(
      InfosEnumeration(static_cast<TypeInfoBaseOperation*>(nullptr)).Valeurs.at(IBO_Conversion) + u" " +
      VersionEnChaine(AVersion, u"."));
  return true;
}

}  // namespace qv
