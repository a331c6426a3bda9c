#include "school/tables/people/TableDor_ResponsableGEP.h"

#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/people/TableDor_Situation.h"
#include "school/tables/parameters/OutilsTablesVlt.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "tables/TableDor.h"

namespace qv {

Cardinal TXiResponsableGEP::GetNumeroParNomPrenomsCiviliteAdresse(const String& ANom, const String& APrenoms,
                                                                  Cardinal ANumeroCivilite,
                                                                  const String& AAdresse1) const {
  return ChercherParCle(*this, FIndexNom, [&](TypeResponsableGEP& L) {
    L.Nom = ANom;
    L.Prenoms = APrenoms;
    L.Adresse1 = AAdresse1;
    L.NumeroCivilite = ANumeroCivilite;
  });
}

Cardinal TXiResponsableGEP::ChercherResponsableGEP(const String& ANom, const String& APrenoms,
                                                   bool ASansCasseNiAccents, Cardinal ANumeroCivilite,
                                                   const String& AAdresse1) const {
  if (!ASansCasseNiAccents) return GetNumeroParNomPrenomsCiviliteAdresse(ANom, APrenoms, ANumeroCivilite, AAdresse1);
  TypeResponsableGEP LCle{};
  LCle.Nom = NomReduit(ANom);
  LCle.Prenoms = NomReduit(APrenoms);
  LCle.Adresse1 = NomReduit(AAdresse1);
  LCle.NumeroCivilite = ANumeroCivilite;
  return ChercherSansCasseNiAccents(FIndexNom, LCle, 4, [&](const TypeResponsableGEP& A) {
    return !ChainesDifferentesSansCasseNiAccents(A.Nom, ANom) && !ChainesDifferentesSansCasseNiAccents(A.Prenoms, APrenoms) &&
           !ChainesDifferentesSansCasseNiAccents(A.Adresse1, AAdresse1) && A.NumeroCivilite == ANumeroCivilite;
  });
}

}  // namespace qv
