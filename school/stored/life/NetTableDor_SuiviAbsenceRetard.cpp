#include "school/stored/life/NetTableDor_SuiviAbsenceRetard.h"

#include <algorithm>

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/GenreSuiviVlt.h"
#include "school/stored/core/ReferencesParGenreDor.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/people/TableDor_Personnel.h"

namespace qv {

namespace {

// The followed record of a kind in the table of that kind, required; a kind outside the four
// follows nothing: 0, without error.
Cardinal ElementDeGenre(TNetXiDor& ATable, TypeGenreAbsenceRetard AGenre, Cardinal AValeur, bool ALire,
                        TRef<IErreur>& AErreur) {
  return ConvertirReferenceDeGenre<TypeGenreAbsenceRetard>(ATable, AGenre, GAR_Absence, GAR_AbsenceInternat, AValeur,
                                                           ALire, String(), AErreur);
}

// An exchange's medium and staff member from their idents (the staff ident already translated
// where the layout asks), both optional.
void LireMediaEtPersonnel(const TNetXiDor& ATable, Cardinal AIdentMedia, Cardinal AIdentPersonnel, Cardinal AIdent,
                          TypeEchange& AXi, TRef<IErreur>& AErreur) {
  AXi.NumeroMedia = ATable.IdentVersNumero<TXiMedia>(AIdentMedia, false, AErreur, u"IdentMedia", AIdent);
  AXi.NumeroPersonnel =
      ATable.IdentVersNumero<TXiPersonnel>(AIdentPersonnel, false, AErreur, u"IdentPersonnel", AIdent);
}

void EchangeNetEnXi(const TNetXiDor& ATable, const TypeNetEchange& ANet, Cardinal AIdent, TypeEchange& AXi,
                    TRef<IErreur>& AErreur) {
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  LireMediaEtPersonnel(ATable, ANet.IdentMedia, ANet.IdentPersonnel, AIdent, AXi, AErreur);
}

// The oldest exchange: its agent's staff member through the translator of the older agents (none
// without the translator or a pair), whom to a checked short text.
void EchangeNetEnXi(const TNetXiDor& ATable, const TypeNetEchangeVLTAvant11& ANet, Cardinal AIdent, TypeEchange& AXi,
                    TRef<IErreur>& AErreur) {
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  const TDictionnaireConvertisseurs* Convertisseurs = ATable.GetConvertisseurs();
  const Cardinal Personnel =
      Convertisseurs ? Convertisseurs->Translater(CNomConvertisseurAgentPersonnel, ANet.IdentAgent) : 0;
  LireMediaEtPersonnel(ATable, ANet.IdentMedia, Personnel, AIdent, AXi, AErreur);
  AXi.Interlocuteur = TexteCourtControle(ANet.Interlocuteur, AErreur);
}

void EchangeXiEnNet(const TNetXiDor& ATable, const TypeEchange& AXi, TypeNetEchange& ANet, TRef<IErreur>& AErreur) {
  CopierChampsXiEnNet(ATable, AXi, ANet, AErreur);
  ANet.IdentMedia = ATable.NumeroVersIdent<TXiMedia>(AXi.NumeroMedia, false, AErreur);
  ANet.IdentPersonnel = ATable.NumeroVersIdent<TXiPersonnel>(AXi.NumeroPersonnel, false, AErreur);
}

// A comment as the layout stores it: a string as it is, a short text checked.
String Commentaire(const String& ANet, TRef<IErreur>&) { return ANet; }
template <size_t N>
String Commentaire(const TypeChaineCourteAnsi<N>& ANet, TRef<IErreur>& AErreur) {
  return TexteCourtControle(ANet, AErreur);
}

// The older layouts, in every mode: the kind in its older numbering converted before the
// followed record is resolved; the letter-template and file names not read.
template <class TTable, class TNet>
void ConvertirSuiviAncien(TTable& ATable, const TNet& ANet, TypeSuiviAbsenceRetard& AXi, TRef<IErreur>& AErreur,
                          Integer) {
  AXi.Ident = ANet.Ident;
  AXi.GenreAbsenceRetard = ConvertirGenreSuiviVLT(ANet.GenreSuivi);
  AXi.NumeroElement = ElementDeGenre(ATable, AXi.GenreAbsenceRetard, ANet.IdentRessource, true, AErreur);
  AXi.NumeroLettreType = ATable.template IdentVersNumero<TXiLettreType>(ANet.IdentLettreType, false, AErreur,
                                                                         u"IdentLettreType", ANet.Ident);
  AXi.NumeroSMSType =
      ATable.template IdentVersNumero<TXiSMSType>(ANet.IdentSMSType, false, AErreur, u"IdentSMSType", ANet.Ident);
  AXi.Commentaire = Commentaire(ANet.Commentaire, AErreur);
  AXi.Deploye = ANet.Deploye;
  AXi.PublicationWeb = ANet.PublicationWeb;
  EchangeNetEnXi(ATable, ANet.Envoi, ANet.Ident, AXi.Envoi, AErreur);
  EchangeNetEnXi(ATable, ANet.Reponse, ANet.Ident, AXi.Reponse, AErreur);
}

}  // namespace

// A kind outside the four is kept within its byte (above 255, 255), so that it is written back
// as it was read, following nothing.
void TNetSuiviAbsenceRetard::ConvertirNetEnXi(const TypeNetSuiviAbsenceRetard& ANet, TypeSuiviAbsenceRetard& AXi,
                                              TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.GenreAbsenceRetard = static_cast<TypeGenreAbsenceRetard>(std::min<Word>(ANet.GenreAbsenceRetard, 255));
  AXi.NumeroElement = ElementDeGenre(*this, AXi.GenreAbsenceRetard, ANet.IdentRessource, true, AErreur);
  EchangeNetEnXi(*this, ANet.Envoi, ANet.Ident, AXi.Envoi, AErreur);
  EchangeNetEnXi(*this, ANet.Reponse, ANet.Ident, AXi.Reponse, AErreur);
}

void TNetSuiviAbsenceRetard::ConvertirXiEnNet(const TypeSuiviAbsenceRetard& AXi, TypeNetSuiviAbsenceRetard& ANet,
                                              TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.GenreAbsenceRetard = AXi.GenreAbsenceRetard;
  ANet.IdentRessource = ElementDeGenre(*this, AXi.GenreAbsenceRetard, AXi.NumeroElement, false, AErreur);
  ANet.NomModeleCourrier.clear();
  ANet.NomFichier.clear();
  EchangeXiEnNet(*this, AXi.Envoi, ANet.Envoi, AErreur);
  EchangeXiEnNet(*this, AXi.Reponse, ANet.Reponse, AErreur);
}

QV_CONVERSIONS_SuiviAbsenceRetard

QV_INSTANCIATEUR_NET_DOR(SUIVIABSENCERETARD, &TInstanciateurSuiviAbsenceRetard::Instancier)

}  // namespace qv
