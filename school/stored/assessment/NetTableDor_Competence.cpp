/*
 * Reads competences from the older stored layouts and registers their table. Each conversion
 * copies the common fields, then sets what its layout cannot supply: the record is marked as
 * coming from XML and its IdLPC is emptied. The oldest layout also derives the competence's
 * identifier from its label, with the converter that the instantiator registers.
 */
#include "school/stored/assessment/NetTableDor_Competence.h"

#include <exception>

#include "school/stored/assessment/ConvertisseursCompetences.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "store/ExceptionsNet.h"

namespace qv {

void TNetCompetenceKRTAvant20_0_0::ConvertirNetEnXi(const TypeNetCompetenceKRTAvant20_0_0& N, TypeCompetence& X,
                                                    TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  X.DepuisXML = true;
  X.IdLPC.clear();
}

void TNetCompetenceVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetCompetenceVLTAvant12_0_0& N, TypeCompetence& X,
                                                    TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  X.DepuisXML = true;
  X.IdLPC.clear();
}

void TNetCompetenceVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetCompetenceVLTAvant11_0_0& N, TypeCompetence& X,
                                                    TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  X.CodeReference = TexteCourtControle(N.CodeReference, AErreur);
  // The record holds only an ident for the label; its text must be fetched before the identifier
  // lookup below.
  X.Libelle = LireChaineTexteVltAvant1200(*this, N.IdentLibelle);
  X.DepuisXML = true;
  X.IdLPC.clear();
  try {
    X.IdCompetence = TConvertisseurLibelleCompetence::GetIdCompetence(X.Libelle);
  } catch (const Exception& E) {
    // Rethrown as a deserialisation error of the article, keeping the original message.
    throw EExceptionDeserialisationArticle(TRef<IResultat>(NouvelleErreur(E.Message())));
  }
}

TNetXi* TInstanciateurCompetence::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  TDictionnaireConvertisseurs* D = Table ? Table->GetConvertisseurs() : nullptr;
  // Version 10 gets the converter, version 11 does not; one already in the dictionary is kept.
  if (D && ANetBase->GetProduitOrigine() == PQV_VELTRAC && VersionInferieure(ANetBase->GetVersion(), CreerVersion({11})) &&
      !D->Get(CNomConvertisseurLibelleCompetence))
    D->AjouterTranslateur(CNomConvertisseurLibelleCompetence,
                          TRef<IInterface>(Creer<TConvertisseurLibelleCompetence>().get()));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(COMPETENCE, &TInstanciateurCompetence::Instancier)

}  // namespace qv
