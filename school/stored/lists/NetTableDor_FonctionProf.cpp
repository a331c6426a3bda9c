#include "school/stored/lists/NetTableDor_FonctionProf.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/OrigineCreation.h"
#include "school/tables/lists/TableDor_FonctionProf.h"

namespace qv {

namespace {

// The built-in labels, by origin (1 to 6).
const std::initializer_list<const char16_t*> cLibellesFonctionsProf = {u"ENSEIGNT", u"DIRECTION", u"SURVEILL.",
                                                                      u"EDUCATION", u"DOCUMENT", u"ASSIST ETR"};

}  // namespace

void TNetFonctionProfKRTAvant1600::ConvertirNetEnXi(const TypeNetFonctionProfKRTAvant1600& ANet, TypeFonctionProf& AXi,
                                                   TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.OrigineCreation = static_cast<TypeOrigineCreationFonctionProf>(RangDeLibelle(AXi.Libelle, cLibellesFonctionsProf));
}

// The six built-in functions: each is the function of its origin, else (not on a read-only
// base) a new one created through the teachers' functions' service; each is added to the
// table's built-in set. A failed creation is journalled.
void TGestionnaireArticlesInitiauxFonctionProf::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiFonctionProf* Table = BaseXiDor().Table<TXiFonctionProf>();
  if (!Table) return;
  Integer Rang = 0;
  for (const char16_t* Libelle : cLibellesFonctionsProf) {
    const auto Origine = static_cast<TypeOrigineCreationFonctionProf>(++Rang);
    const Cardinal Numero = TrouverOuCreer(
        *Table, Origine, [&] { return ArticleDOrigine(*Table, Table->FIndexOrigine, Origine); }, [] { return Cardinal{0}; },
        [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerFonctionProf(B, Origine, Libelle); }, false,
        ALectureSeule, u"TGestionnaireArticlesInitiauxFonctionProf");
    if (Numero != 0) Table->AjouterFonctionPredefinie(Numero);
  }
}

QV_INSTANCIATEUR_NET_DOR(FONCTIONPROF, &TInstanciateurFonctionProf::Instancier)

}  // namespace qv
