/*
 * Converts internship follow-ups between their stored layouts and the record in memory. Each
 * conversion runs the shared field copy, then settles the letter template by hand, because one
 * reserved ident marks a free letter and names no template. The current layout keeps that mark,
 * while the older layouts share a template that replaces it.
 */
#include "school/stored/life/NetTableDor_SuiviStage.h"

#include "core/base/ResourceString.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/life/TableDor_LieuDossier.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_SuiviStage.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/life/TableDor_Stage.h"

namespace qv {

QV_RESOURCESTRING(SCourrierLibreMaitresDeStage, u"Courrier libre envoyé au(x) maître(s) de stage")

namespace {

// This product below 12: the comment from the older texts' table; the free letter no template
// and its own comment.
template <class TLayout, class TNet>
void ConvertirSuiviAncien(TLayout& T, const TNet& N, TypeSuiviStage& X, TRef<IErreur>& E, Integer AFlag) {
  // Flag 2 is a deletion: the ident alone is filled, so no reference or text is looked up and E
  // stays as it was.
  if (AFlag == 2) {
    X.Ident = N.Ident;
    return;
  }
  CopierChampsNetEnXi(T, N, X, E);
  // Tested before the lookup, since the mark would otherwise be searched as a template's ident.
  // The record gets 0 here, not the mark.
  if (N.IdentLettreType == CLettreLibreSuiviStage) {
    X.NumeroLettreType = 0;
    X.Commentaire = Texte(SCourrierLibreMaitresDeStage);
  } else {
    X.NumeroLettreType = T.template IdentVersNumero<TXiLettreType>(N.IdentLettreType, false, E);
    X.Commentaire = LireChaineTexteVltAvant1200(T, N.IdentCommentaire);
  }
}

}  // namespace

QV_CONVERSIONS_SuiviStage

void TNetSuiviStage::ConvertirNetEnXi(const TypeNetSuiviStage& N, TypeSuiviStage& X, TRef<IErreur>& E, Integer) {
  CopierChampsNetEnXi(*this, N, X, E);
  X.NumeroLettreType = N.IdentLettreType == CLettreLibreSuiviStage
                           ? CLettreLibreSuiviStage
                           : IdentVersNumero<TXiLettreType>(N.IdentLettreType, false, E);
}

void TNetSuiviStage::ConvertirXiEnNet(const TypeSuiviStage& X, TypeNetSuiviStage& N, TRef<IErreur>& E, Cardinal,
                                      Integer) {
  CopierChampsXiEnNet(*this, X, N, E);
  // Mirrors the reading: 0xFFFFFFFF is stored as 0xFFFFFFFF, and another number becomes the ident
  // of an optional template.
  N.IdentLettreType = X.NumeroLettreType == CLettreLibreSuiviStage
                          ? CLettreLibreSuiviStage
                          : NumeroVersIdent<TXiLettreType>(X.NumeroLettreType, false, E);
}

QV_INSTANCIATEUR_NET_DOR(SUIVISTAGE, &TInstanciateurSuiviStage::Instancier)

}  // namespace qv
