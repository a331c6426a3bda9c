/*
 * Turns the older journal's records, of either layout, into current journal entries. The two
 * record conversions only unpack their stored text and pass the same four values to
 * InformationBaseAncienne, so the reading rules are kept in one place. That function settles
 * success or failure first, then lets the origin decide how the remaining text is read: as a
 * dotted version for a converted base, otherwise as a decimal code looked up in a constant table.
 * No state is kept and no error is raised: text that cannot be read gives an undefined operation
 * or an incomplete version.
 */
#include "school/stored/teaching/NetTableDor_InformationBase.h"

#include <limits>

#include "core/base/Chaines.h"
#include "core/objets/Version.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_InformationBase.h"

namespace qv {

namespace {

constexpr StringView cMarqueurEchec = u"-1:";

// One row of the lookup below. The key is the origin and the code together, since code 0 means a
// different creation for different origins. Several codes of one origin may give the same
// operation (2 and 22, 6 and 66), but a pair must appear once: the search stops at the first
// match.
struct TOperationAncienne {
  TypeGenreProvenance Provenance;
  Integer Code;
  TypeInfoBaseOperation Operation;
};

// The codes of the older journal, by origin.
constexpr TOperationAncienne cOperationsAnciennes[] = {
    {DepuisVeltrac, 0, IBO_Creation},
    {DepuisVeltrac, 1, IBO_CreationDepuisAncienneBase},
    {DepuisVeltrac, 2, IBO_ImportAbsRetBase},
    {DepuisVeltrac, 22, IBO_ImportAbsRetBase},
    {DepuisVeltrac, 3, IBO_ImportAbsRetDBF},
    {DepuisVeltrac, 4, IBO_ImportMoyenne},
    {DepuisVeltrac, 5, IBO_ImportFichiersAppreciation},
    {DepuisVeltrac, 6, IBO_ImportMaquette},
    {DepuisVeltrac, 66, IBO_ImportMaquette},
    {DepuisVeltrac, 7, IBO_ImportAsciiEleve},
    {DepuisVeltrac, 8, IBO_ImportAsciiLienGroupeEleve},
    {DepuisVeltrac, 9, IBO_ImportOrientation},
    {DepuisVeltrac, 99, IBO_ImportOrientation},
    {DepuisVeltrac, 10, IBO_ImportMotifAbsRet},
    {DepuisVeltrac, 1010, IBO_ImportMotifAbsRet},
    {DepuisVeltrac, 11, IBO_ImportAppreciation},
    {DepuisVeltrac, 1111, IBO_ImportAppreciation},
    {DepuisVeltrac, 1120, IBO_ImportInspecteurs},
    {DepuisVeltrac, 1121, IBO_ImportDisciplines},
    {DepuisVeltrac, 1123, IBO_ImportLoginsMDPProfs},
    {DepuisVeltrac, 1124, IBO_ImportLoginsMDPResponsables},
    {DepuisVeltrac, 1125, IBO_ImportLoginsMDPEleves},
    {DepuisVeltrac, 1126, IBO_ImportLoginsMDPPersonnels},
    {DepuisVeltrac, 1127, IBO_ImportLoginsMDPInspecteurs},
    {DepuisGEP, 0, IBO_CreationGEP},
    {DepuisGEP, 1, IBO_ImportGEPEleve},
    {DepuisGEP, 2, IBO_ImportGEPMajEleve},
    {DepuisGEP, 3, IBO_ImportGEPMajProf},
    {DepuisGEP, 4, IBO_ImportGEPAbsRet},
    {DepuisGEP, 5, IBO_ImportGEPOrientation},
    {DepuisGEP, 6, IBO_ImportGEPProf},
    {DepuisKrT, 0, IBO_CreationKRT},
    {DepuisKrT, 1, IBO_ImportKRT},
    {DepuisKrT, 2, IBO_ImportKRTMajEleve},
    {DepuisKrT, 3, IBO_ImportKRTEleve},
    {DepuisKrT, 4, IBO_ImportKRTMajProf},
    {DepuisKrT, 5, IBO_ImportKRTAbsProf},
    {DepuisKrT, 6, IBO_ImportKRTProf},
    {DepuisKrT, 7, IBO_ImportKRTAuto},
    {DepuisAutre, 0, IBO_ImportCOBAAbs},
    {DepuisZQ, 0, IBO_CreationZQ},
    {DepuisZQ, 1, IBO_ImportZQ},
    {DepuisZQ, 2, IBO_ImportZQMajEleve},
    {DepuisZQ, 3, IBO_ImportZQEleve},
    {DepuisZQ, 4, IBO_ImportZQAuto},
    {DepuisSconet, 0, IBO_CreationSCO},
    {DepuisSconet, 1, IBO_ImportSCO},
    {DepuisSconet, 2, IBO_ImportSCOMaj},
    {DepuisStsWeb, 0, IBO_CreationSTS},
    {DepuisStsWeb, 1, IBO_ImportSTSMaj},
};

bool LireEntier(StringView ATexte, Integer& AValeur) {
  Int64 Valeur = 0;
  // The bounds passed here are what make the narrowing cast below lossless. On failure AValeur
  // keeps what the caller put in it, so callers must test the result.
  if (!EssayerEntierDecimal(ATexte, Valeur, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max()))
    return false;
  AValeur = static_cast<Integer>(Valeur);
  return true;
}

// The text without any failure marker.
String SansMarqueurEchec(StringView ATexte) {
  String Resultat;
  size_t Debut = 0;
  // Each search resumes just after the last marker, and the text between two markers is kept:
  // "-1:12-1:" gives "12". Without a marker the loop is skipped and the whole text is copied by
  // the last append.
  for (size_t P = ATexte.find(cMarqueurEchec); P != StringView::npos; P = ATexte.find(cMarqueurEchec, Debut)) {
    Resultat.append(ATexte.substr(Debut, P - Debut));
    Debut = P + cMarqueurEchec.size();
  }
  Resultat.append(ATexte.substr(Debut));
  return Resultat;
}

// The dotted version a converted base came from, into the entry's base version.
void LireVersionConvertie(const String& ATexte, TypeInfoBaseVersion& AVersion) {
  Cardinal* const Numeros[] = {&AVersion.NoVersion, &AVersion.NoSousVersion, &AVersion.NoRelease};
  const TStringDynArray Morceaux = DecouperEnTableau(ATexte, u".", -1);
  for (size_t I = 0; I < Morceaux.size(); ++I) {
    Integer Valeur = 0;
    // Leaving here keeps the numbers already stored but skips the application name: "11.0.b"
    // leaves 11 and 0, unnamed.
    if (!LireEntier(Morceaux[I], Valeur)) return;
    if (I < std::size(Numeros)) *Numeros[I] = static_cast<Cardinal>(Valeur);
  }
  if (AVersion.NoVersion != 0) AVersion.NomApplication = u"VELTRAC";
}

}  // namespace

TypeInfoBaseOperation OperationInformationBaseAncienne(TypeGenreProvenance AProvenance, Integer ACode) {
  // A plain comparison of both values, so an origin outside the enumeration matches no row and
  // falls through to IBO_NonDefini.
  for (const TOperationAncienne& O : cOperationsAnciennes)
    if (O.Provenance == AProvenance && O.Code == ACode) return O.Operation;
  return IBO_NonDefini;
}

TypeInformationBase InformationBaseAncienne(Cardinal AIdent, TypeGenreProvenance AProvenance, const String& ACode,
                                            TDateTime ADate) {
  TypeInformationBase Info{};
  Info.Ident = AIdent;
  Info.Date = ADate;
  Info.ApplicationInfo.TypeAppli = IBTA_NonDefini;
  Info.ApplicationInfo.PaysDistribution = IBP_FRANCE;
  String Code = ACode;
  Info.ResultatOperation = IBR_Ok;
  // Done before the origin is looked at, so a failed conversion is marked as well and its version
  // is still read. "-1:22" from DepuisVeltrac becomes IBO_ImportAbsRetBase with IBR_Echec. Only a
  // marked text is trimmed.
  if (Code.find(cMarqueurEchec) != String::npos) {
    Info.ResultatOperation = IBR_Echec;
    Code = String(Trim(SansMarqueurEchec(Code)));
  }
  // The origin has to decide, not the text: "11" would pass both as a version and as an operation
  // code.
  if (AProvenance == DepuisAncienFormat) {
    Info.Operation = IBO_Conversion;
    LireVersionConvertie(Code, Info.BaseInfo);
    return Info;
  }
  Integer Valeur = 0;
  // Failure is told by the result of LireEntier and not by Valeur, because 0 is itself a valid
  // code (a creation for several origins).
  Info.Operation = LireEntier(Code, Valeur) ? OperationInformationBaseAncienne(AProvenance, Valeur) : IBO_NonDefini;
  return Info;
}

// The error and flag parameters are left unnamed: an unknown code yields an entry with an
// undefined operation, not a refused record.
void TNetInformationBaseVLTAvantDorvan::ConvertirNetEnXi(const TypeNetInformationBaseVLTAvantDorvan& ANet,
                                                         TypeInformationBase& AXi, TRef<IErreur>&, Integer) {
  AXi = InformationBaseAncienne(ANet.Ident, ANet.ProvenanceInfo, ANet.CodeImport.Texte.EnChaine(), ANet.Date);
}

// Differs from the conversion above only in how CodeImport is unpacked; the entry built from the
// same text is the same.
void TNetInformationBaseVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetInformationBaseVLTAvant11_0_0& ANet,
                                                         TypeInformationBase& AXi, TRef<IErreur>&, Integer) {
  AXi = InformationBaseAncienne(ANet.Ident, ANet.ProvenanceInfo, ANet.CodeImport.EnChaine(), ANet.Date);
}

QV_INSTANCIATEUR_NET_DOR(INFORMATIONBASE, &TInstanciateurInformationBase::Instancier)

}  // namespace qv
