#include "school/stored/communication/NetTableDor_Media.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/OrigineCreation.h"

namespace qv {

namespace {

void ConvertirMediaAncien(Cardinal AIdent, const String& ACode, const String& ALibelle, bool AEnvoi, TypeMedia& AXi) {
  AXi.Ident = AIdent;
  AXi.Code = ACode;
  AXi.Libelle = ALibelle;
  AXi.OrigineCreation = TXiMedia::OrigineCreationDeLibelle(ALibelle);
  AXi.Envoi = AEnvoi;
}

}  // namespace

void TNetMediaVLTAvantDorvan::ConvertirNetEnXi(const TypeNetMediaVLTAvantDorvan& ANet, TypeMedia& AXi, TRef<IErreur>&,
                                               Integer) {
  ConvertirMediaAncien(ANet.Ident, TexteCourtBorne(ANet.Code), TexteCourtBorne(ANet.Libelle), ANet.Envoi, AXi);
}

void TNetActionDeSuiviVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetActionDeSuiviVLTAvant11_0_0& ANet, TypeMedia& AXi,
                                                       TRef<IErreur>&, Integer) {
  ConvertirMediaAncien(ANet.Ident, ANet.Code.TexteLu(), ANet.Libelle.TexteLu(), ANet.Envoi, AXi);
}

void TNetActionDeSuiviDastrelVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetActionDeSuiviDastrelVLTAvant11_0_0& ANet,
                                                              TypeMedia& AXi, TRef<IErreur>&, Integer) {
  ConvertirMediaAncien(ANet.Ident, ANet.Code.TexteLu(), ANet.Libelle.TexteLu(), ANet.Envoi, AXi);
  AXi.Ordre = ANet.Ordre;
}

// The six built-in media, each sending then not: the medium of that origin and flag, else the
// one of that label and flag, else, not read only, one created in the table (a refusal
// journalled, the row left without medium). A built-in medium a user renamed is found by its
// origin, so it is not made again.
void TGestionnaireArticlesInitiauxMedia::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiMedia* Table = BaseXiDor().Table<TXiMedia>();
  if (!Table) return;
  struct TMediaPredefini {
    TypeOrigineCreationMedia Origine;
    const TResourceString& Libelle;
    const TResourceString& Code;
  };
  const TMediaPredefini Medias[] = {{OCM_Pre_Telephone, SMediaTelephone, SCodeMediaTelephone},
                                    {OCM_Pre_Lettre, SMediaCourrier, SCodeMediaCourrier},
                                    {OCM_Pre_Fax, SMediaFax, SCodeMediaFax},
                                    {OCM_Pre_Mail, SMediaMail, SCodeMediaMail},
                                    {OCM_Pre_Entretien, SMediaEntretien, SCodeMediaEntretien},
                                    {OCM_Pre_SMS, SMediaSMS, SCodeMediaSMS}};
  for (const TMediaPredefini& M : Medias)
    for (const bool Envoi : {true, false}) {
      TypeMedia Media{};
      Media.OrigineCreation = M.Origine;
      Media.Code = Texte(M.Code);
      Media.Libelle = Texte(M.Libelle);
      Media.Envoi = Envoi;
      if (Table->GetNumeroMediaInitial(M.Origine, Envoi) != 0 ||
          Table->NumeroDeLibelleEtEnvoi(Media.Libelle, Envoi) != 0 || ALectureSeule)
        continue;
      try {
        Table->Creer(Media);
      } catch (const std::exception&) {
        JournaliserExceptionIgnoree(u"TGestionnaireArticlesInitiauxMedia");
      }
    }
}

QV_INSTANCIATEUR_NET_DOR(MEDIA, &TInstanciateurMedia::Instancier)

}  // namespace qv
