/*
 * Converts pillar records of older layouts into table records and gives a base its access to the
 * competence reference file. Instancier comes first: it declares the table, then hangs on the base
 * either the converters and importer or the manager that fills an empty table. The
 * ConvertirNetEnXi methods then fill one record each. The correspondence functions need the
 * pillars already in the table, because they walk it to record, in the base's shared pillar
 * converter, which new pillar and stage each old ident stands for.
 */
#include "school/stored/assessment/NetTableDor_PilierDeCompetence.h"

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "school/stored/assessment/ConvertisseursCompetences.h"
#include "school/stored/assessment/ImportateurCompetences.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "core/config/JournalEvenements.h"
#include "store/ExceptionsNet.h"
#include "tables/XiObj.h"

namespace qv {

namespace {
// Both labels of the INFCOM pillar created by ConstruireCorrespondancePiliersAvant11 get this
// text.
constexpr const char16_t* CLibellePlaceholder = u"LIBELLEBIDONPOURCONVERSIONAVANT11";

// The code trimmed of the characters below 33 at both ends.
String CodeNettoye(const String& ACode) {
  // Debut and Fin bound a half-open range. For " LVE-A2 " (8 characters) they stop at 1 and 7, so
  // 6 characters are kept; a blank code makes them meet and gives an empty string.
  size_t Debut = 0, Fin = ACode.size();
  while (Debut < Fin && ACode[Debut] < 33) ++Debut;
  while (Fin > Debut && ACode[Fin - 1] < 33) --Fin;
  return ACode.substr(Debut, Fin - Debut);
}
}  // namespace

void NormaliserPilierAvant11(String& ACode, Integer& AOrdre) {
  const String Code = CodeNettoye(ACode);
  if (TextesEgaux(Code, u"B2ICollège", STX_SansCasseNiAccents)) {
    AOrdre = -2;
    // The exact spelling matters: ConstruireCorrespondance compares it with ==, so a code left as
    // "B2ICollège" would be mapped like an ordinary pillar instead of going to INFCOM.
    ACode = u"B2I Collège";
  } else if (TextesEgaux(Code, u"B2ILycée", STX_SansCasseNiAccents)) {
    AOrdre = -1;
    ACode = u"B2I Lycée";
  } else if (TextesEgaux(Code, u"LVE-A2", STX_SansCasseNiAccents)) {
    // Only the order changes here; the code keeps its stored form, since the trimmed copy served
    // just for the comparison.
    AOrdre = 2;
  }
}

namespace {
// The layouts whose origin is a 4-byte ordinal: its low byte, checked.
template <class TNet, class TLayout>
void ConvertirOrigineSurQuatreOctets(TLayout& T, const TNet& N, TypePilierDeCompetence& X, TRef<IErreur>& AErreur) {
  CopierChampsNetEnXi(T, N, X, AErreur);
  // Assigned after the field copy, so the checked value is the one that stays in X.
  X.OrigineCreation = EnumerationOctetBas<TypeOrigineCreationPilier>(N.OrigineCreation, AErreur);
}
}  // namespace

void TNetPilierDeCompetenceVltAvant20_0_0::ConvertirNetEnXi(const TypeNetPilierDeCompetenceVltAvant20_0_0& N,
                                                            TypePilierDeCompetence& X, TRef<IErreur>& AErreur, Integer) {
  ConvertirOrigineSurQuatreOctets(*this, N, X, AErreur);
}

void TNetPilierDeCompetenceKRTAvant20_0_0::ConvertirNetEnXi(const TypeNetPilierDeCompetenceKRTAvant20_0_0& N,
                                                            TypePilierDeCompetence& X, TRef<IErreur>& AErreur, Integer) {
  ConvertirOrigineSurQuatreOctets(*this, N, X, AErreur);
}

void TNetPilierDeCompetenceVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetPilierDeCompetenceVLTAvant12_0_0& N,
                                                            TypePilierDeCompetence& X, TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  X.Code = TexteCourtControle(N.Code, AErreur);
  X.Libelle = TexteCourtControle(N.Libelle, AErreur);
  // Emptied explicitly so that no earlier content of X survives as a short label.
  X.LibelleCourt.clear();
  // Derived from the code, so X.Code must be set before this call.
  X.OrigineCreation = TXiPilierDeCompetence::OrigineCreationDeCode(X.Code);
  X.DepuisXML = true;
}

void TNetPilierDeCompetenceVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetPilierDeCompetenceVLTAvant11_0_0& N,
                                                            TypePilierDeCompetence& X, TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  X.Code = TexteCourtControle(N.Code, AErreur);
  X.Libelle = TexteCourtControle(N.Libelle, AErreur);
  X.LibelleCourt.clear();
  // Must run before the origin lookup, which reads X.Code: a stored "b2icollege" reaches it as
  // "B2I Collège", with order -2.
  NormaliserPilierAvant11(X.Code, X.Ordre);
  X.OrigineCreation = TXiPilierDeCompetence::OrigineCreationDeCode(X.Code);
  X.DepuisXML = true;
}

namespace {

// The old pillars' new keys: the B2I pillars go to the INFCOM pillar at P3 (college) and P4
// (high school), every other pillar stays itself at P3. Stops when there is no INFCOM pillar;
// EExceptionArticleInexistant when the stage P3 or P4 is missing.
void ConstruireCorrespondance(TNetXiDor& ATable, Cardinal AInfcom) {
  TConvertisseurPilier* Convertisseur = ConvertisseurPilierDe(ATable);
  auto* Piliers = ATable.TableDeBase<TXiPilierDeCompetence>();
  const auto* Paliers = ATable.TableDeBase<TXiPalier>();
  // Leaves without adding a key when the converter, either table or the INFCOM pillar is lacking.
  // This test precedes the stage check, so a base without INFCOM never raises the missing stage
  // exception.
  if (!Convertisseur || !Piliers || !Paliers || AInfcom == 0) return;
  const Cardinal IdentInfcom = Piliers->Lire(AInfcom).Ident;
  const Cardinal P3 = Paliers->GetNumeroPalierP3(), P4 = Paliers->GetNumeroPalierP4();
  if (P3 == 0 || P4 == 0) throw EExceptionArticleInexistant(Paliers, 0);
  const Cardinal IdentP3 = Paliers->Lire(P3).Ident, IdentP4 = Paliers->Lire(P4).Ident;
  // With INFCOM of ident 50 and stages P3 and P4 of idents 7 and 8, a "B2I Collège" of ident 12
  // gives 12 to (50, 7), a "B2I Lycée" of ident 13 gives 13 to (50, 8), and an ordinary pillar 14
  // gives 14 to (14, 7). The two B2I pillars then differ by their stage alone.
  for (const Cardinal N : Piliers->ListeNumeros()) {
    const TypePilierDeCompetence P = Piliers->Lire(N);
    if (P.Code == u"B2I Collège")
      Convertisseur->AjouterNouvelleCle(P.Ident, IdentInfcom, IdentP3);
    else if (P.Code == u"B2I Lycée")
      Convertisseur->AjouterNouvelleCle(P.Ident, IdentInfcom, IdentP4);
    else
      Convertisseur->AjouterNouvelleCle(P.Ident, P.Ident, IdentP3);
  }
}

}  // namespace

// Below 11 the INFCOM pillar did not exist: a placeholder one is created first.
void ConstruireCorrespondancePiliersAvant11(TNetXiDor& ATable, TRef<IErreur>&) {
  // Stays 0 when the creation fails, which makes ConstruireCorrespondance return without adding a
  // key.
  Cardinal Infcom = 0;
  try {
    const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
    // Caught just below, so missing services are journalled in the same way as a failed creation.
    if (!Services) throw Exception(u"IServicesConversionNet");
    TypePilierDeCompetence P{};
    P.Libelle = P.LibelleCourt = CLibellePlaceholder;
    P.Code = u"INFCOM";
    P.Ordre = -99;
    P.OrigineCreation = OCPIL_INFCOM;
    P.DepuisXML = true;
    Infcom = Services->CreerPilierDeCompetence(ATable.GetBaseXi(), P);
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"TNetPilierDeCompetenceVLTAvant11_0_0");
  }
  // Kept outside the try block: the exception for a missing P3 or P4 must reach the caller, not
  // end in the journal.
  ConstruireCorrespondance(ATable, Infcom);
}

void ConstruireCorrespondancePiliersAvant12(TNetXiDor& ATable, TRef<IErreur>&) {
  const auto* Piliers = ATable.TableDeBase<TXiPilierDeCompetence>();
  // A missing pillars' table gives 0, and no key is added.
  ConstruireCorrespondance(ATable, Piliers ? Piliers->ChercherParCode(u"INFCOM", true) : 0);
}

namespace {

// The base's refusal when the reference file cannot serve its conversion.
void RefuserSansReferentiel(TNetBaseDor* ANetBase, const String& ARaison) {
  ANetBase->RefuserLecture(u"Conversion de la base impossible : le référentiel de compétences " + ARaison);
}

void EnregistrerImportateur(TNetBaseDor* ANetBase, TDictionnaireConvertisseurs& AConvertisseurs) {
  const bool Avant12 = VersionInferieure(ANetBase->GetVersion(), CreerVersion({12}));
  const String Chemin = CheminReferentielCompetences();
  try {
    const TRef<TImportateurCompetences> I =
        TImportateurCompetenceFactrory::GetImportateurCompetence(ANetBase->GetBaseXi(), false, !Avant12);
    // Both stages are required below 12 because ConstruireCorrespondance puts each old pillar on
    // P3 or P4 and throws without them. Returning here also leaves the importer out of the
    // dictionary.
    if (Avant12 && !(I->ContientPalier(u"P3") && I->ContientPalier(u"P4")))
      return RefuserSansReferentiel(ANetBase, u"« " + Chemin + u" » ne contient pas les paliers P3 et P4");
    // An importer already registered under this name is kept.
    if (!AConvertisseurs.Get(CNomConvertisseurXMLCompetences))
      AConvertisseurs.AjouterTranslateur(CNomConvertisseurXMLCompetences, TRef<IInterface>(I.get()));
  } catch (const EFileNotFoundException&) {
    // Stands before the general handler so that a missing file is reported as absent, not as
    // unreadable.
    RefuserSansReferentiel(ANetBase, u"« " + Chemin + u" » est absent");
  } catch (const std::exception& E) {
    // Message() belongs to Exception; another std::exception leaves the reason empty after the
    // colon.
    const auto* X = dynamic_cast<const Exception*>(&E);
    RefuserSansReferentiel(ANetBase, u"« " + Chemin + u" » est illisible : " + (X ? X->Message() : String()));
  }
}

}  // namespace

TNetXi* TInstanciateurPilierDeCompetence::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  // Stays null when the table was not declared, which skips the converter registrations below.
  TDictionnaireConvertisseurs* D = Table ? Table->GetConvertisseurs() : nullptr;
  if (D && ANetBase->GetProduitOrigine() == PQV_VELTRAC && VersionInferieure(ANetBase->GetVersion(), CreerVersion({12})) &&
      !D->Get(CNomConvertisseurPilier))
    D->AjouterTranslateur(CNomConvertisseurPilier, TRef<IInterface>(Creer<TConvertisseurPilier>().get()));
  TBaseXi* Base = ANetBase->GetBaseXi();
  if (!Base) return Table;
  // Two numbers are compared: 20.1.3 and 20.1.7 count as the same version, while 20.1 and 20.2
  // lead to a conversion.
  if (Table && VersionsDifferentes(TronquerVersion(ANetBase->GetVersion(), 2),
                                   TronquerVersion(ANetBase->GetVersionProgramme(), 2))) {
    // A converted base gets an empty manager; the importer registered next brings in the reference
    // file instead.
    Base->DeclarerGestionnaireArticlesInitiaux(TXiPilierDeCompetence::Classe(), {});
    if (D) EnregistrerImportateur(ANetBase, *D);
    // The table is returned even after a refusal, which is signalled through ANetBase and not
    // through this result.
    return Table;
  }
  // Reached when the versions agree, and also when the table was not declared.
  Base->DeclarerGestionnaireArticlesInitiaux(
      TXiPilierDeCompetence::Classe(),
      TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxBaseCompetence>(Base).get()));
  return Table;
}

void TGestionnaireArticlesInitiauxBaseCompetence::CompleterArticlesInitiaux(Integer ANombreAvant) {
  // A non-zero count means the base came with its own pillars, which must not be mixed with those
  // of the file.
  if (ANombreAvant != 0 || !BaseXi()->ChercherTable<TXiPilierDeCompetence>()) return;
  try {
    const TRef<TImportateurCompetences> I = TImportateurCompetenceFactrory::GetImportateurCompetence(BaseXi(), false, true);
    // Stages come before the framework, so they are already in place when it is imported.
    I->ImporterPaliers();
    I->ImporterReferentiel(3, false);
  } catch (const std::exception& E) {
    JournaliserReferentielIndisponible(E);
  }
}

QV_INSTANCIATEUR_NET_DOR(PILIERDECOMPETENCE, &TInstanciateurPilierDeCompetence::Instancier)

}  // namespace qv
