#include "school/stored/lists/NetTableDor_SymptomeMedical.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_SymptomeMedical.h"

namespace qv {

namespace {

void ConvertirSymptomeAncien(Cardinal AIdent, const String& ALibelle, TypeSymptomeMedical& X) {
  X.Ident = AIdent;
  X.Libelle = ALibelle;
  X.OrigineCreation = TXiSymptomeMedical::OrigineDeLibelle(ALibelle);
}

}  // namespace

void TNetSymptomeMedicalVLTAvantDorvan::ConvertirNetEnXi(const TypeNetSymptomeMedicalVLTAvantDorvan& N,
                                                         TypeSymptomeMedical& X, TRef<IErreur>&, Integer) {
  ConvertirSymptomeAncien(N.Ident, TexteCourtBorne(N.Libelle), X);
}

void TNetSymptomeMedicalVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetSymptomeMedicalVLTAvant11_0_0& N,
                                                         TypeSymptomeMedical& X, TRef<IErreur>&, Integer) {
  ConvertirSymptomeAncien(N.Ident, N.Libelle.TexteLu(), X);
}

// The seven built-in symptoms, in the order of their origins: each is the symptom of its origin,
// else (not on a read-only base) the symptom of exactly its label, else one created through the
// conversion services; one found by its label or created takes the origin. A failure is journalled
// and the next load tries again.
void TGestionnaireArticlesInitiauxSymptomeMedical::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiSymptomeMedical* Table = BaseXiDor().Table<TXiSymptomeMedical>();
  if (!Table) return;
  for (Integer O = OCSM_Pre_Brulure; O <= OCSM_Pre_MembreCasse; ++O) {
    const auto Origine = static_cast<TypeOrigineCreationSymptomeMedical>(O);
    const String Libelle = TXiSymptomeMedical::LibellePredefini(Origine);
    TrouverOuCreer(
        *Table, Origine, [&] { return Table->NumeroDOrigine(Origine); },
        [&] { return Table->NumeroDeLibelle(Libelle); },
        [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerSymptomeMedical(B, Libelle); }, true, ALectureSeule,
        u"TGestionnaireArticlesInitiauxSymptomeMedical");
  }
}

QV_INSTANCIATEUR_NET_DOR(SYMPTOMEMEDICAL, &TInstanciateurSymptomeMedical::Instancier)

}  // namespace qv
