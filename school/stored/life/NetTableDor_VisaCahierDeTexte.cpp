#include "school/stored/life/NetTableDor_VisaCahierDeTexte.h"

#include "core/base/ResourceString.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ReferencesParGenreDor.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/life/TableDor_VisaCahierDeTexte.h"

namespace qv {

QV_RESOURCESTRING(SVisaIndividuInexistant, u"Individu inexistant")

namespace {

// The visa's person read (ident into number, ALire) or written: nobody for the administration,
// an inspector, a staff member, a teacher or a former teacher in his genre's table, a genre
// beyond the enumeration refused. The visas' service takes a visa from any kind of person, so
// that a teacher's visa, refused here, would make the base impossible to write.
Cardinal ConvertirIndividu(TNetXiDor& ATable, Byte AGenre, Cardinal AValeur, bool ALire, TRef<IErreur>& AErreur) {
  if (AGenre == static_cast<Byte>(tGI_Administratif)) return 0;
  return ConvertirReferenceDeGenre<TypeGenreIndividu>(ATable, AGenre, static_cast<Byte>(tGI_Inspecteur),
                                                      static_cast<Byte>(tGI_ProfesseurHistorique), AValeur, ALire,
                                                      SVisaIndividuInexistant, AErreur);
}

}  // namespace

void TNetVisaCahierDeTexte::ConvertirNetEnXi(const TypeNetVisaCahierDeTexte& ANet, TypeVisaCahierDeTexte& AXi,
                                             TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.GenreIndividu = EnumerationStockee<TypeGenreIndividu>(ANet.GenreIndividu, AErreur);
  AXi.NumeroIndividu = ConvertirIndividu(*this, ANet.GenreIndividu, ANet.IdentIndividu, true, AErreur);
}

void TNetVisaCahierDeTexte::ConvertirXiEnNet(const TypeVisaCahierDeTexte& AXi, TypeNetVisaCahierDeTexte& ANet,
                                             TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.GenreIndividu = static_cast<Byte>(AXi.GenreIndividu);
  ANet.IdentIndividu =
      ConvertirIndividu(*this, static_cast<Byte>(AXi.GenreIndividu), AXi.NumeroIndividu, false, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(VISACAHIERDETEXTE, &TInstanciateurVisaCahierDeTexte::Instancier)

}  // namespace qv
