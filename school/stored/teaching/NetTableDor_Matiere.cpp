/*
 * Converts the older subjects' records, keeps the blank subject's number in its table, and links
 * subjects to national subjects after loading. Instancier puts a converter in the base's
 * dictionary; while records are read, ConvertirMatiereVlt hands it each SCONET code under the
 * subject's stored ident. Its Convertir, run after the whole base is read, walks the loaded
 * subjects, finds their codes again by ident and links each one in a separate transaction. The
 * converter must therefore be in place before the first record is read, or the codes are dropped
 * silently.
 */
#include "school/stored/teaching/NetTableDor_Matiere.h"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "core/base/Unicode.h"
#include "core/config/JournalEvenements.h"
#include "core/objets/Version.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/stored/core/DisciplinesKRT.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"
#include "tables/I_TransactionBase.h"

namespace qv {

namespace {

// Whether the subject's meta-subject is a modern language.
bool EstLVE(const TNetXiDor& ATable, Cardinal ANumeroMetaMatiere) {
  const auto* Metas = ATable.TableDeBase<TXiMetaMatiere>();
  // False without a meta-subject table or for number 0, so callers must resolve the meta-subject
  // before asking.
  return Metas && ANumeroMetaMatiere != 0 && Metas->EstLangueVivante(ANumeroMetaMatiere);
}

// This product's layouts below 12.
template <class TNet>
void ConvertirMatiereVlt(const TNetXiDor& ATable, const TNet& ANet, TypeMatiere& AXi, TRef<IErreur>& AErreur,
                         Integer AFlag) {
  constexpr bool Dastrel = std::is_same_v<TNet, TypeNetMatiereDastrelVLTAvant10_0_0>;
  // A record of this layout read with flag 2 leaves AXi and AErreur as they were given.
  if (Dastrel && AFlag == 2) return;
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  if constexpr (Dastrel) AXi.ValeurTriMatiere = ANet.ValeurTriMatiere;
  // Judged on the converted texts, so it has to follow the copy above.
  const bool Vide = AXi.Code.empty() && AXi.Libelle.empty();
  // For TypeNetMatiereVLTAvant1200 a flag of 0 lifts the requirement even from a named subject;
  // for the other layouts only blankness does.
  const bool Obligatoire = std::is_same_v<TNet, TypeNetMatiereVLTAvant1200> ? AFlag != 0 && !Vide : !Vide;
  AXi.NumeroMetaMatiere =
      ATable.IdentVersNumero<TXiMetaMatiere>(ANet.IdentMetaMatiere, Obligatoire, AErreur, u"IdentMetaMatiere", ANet.Ident);
  AXi.EstLVE = EstLVE(ATable, AXi.NumeroMetaMatiere);
  // Compiled only for layouts that have the field, which lets one template serve them all. The
  // code has no place in AXi, so it goes to the converter, under the ident by which Convertir will
  // look for it.
  if constexpr (requires { ANet.CodeSconet; }) {
    String CodeSconet;
    ChampNetEnXi(ANet.CodeSconet, CodeSconet);
    if (auto* C = ConvertisseurAvantDorvan<TConvertisseurMatiereVLTAvantDorvan>(ATable.GetConvertisseurs(),
                                                                                 CNomConvertisseurCodeSconetMatiere))
      C->AjouterCodeSconet(ANet.Ident, CodeSconet);
  }
}

// The national code a subject of code ACode gets among those AEstPris says taken: ACode cut to 6
// characters, else ACode cut to 4 followed by 0 to 97; empty when all 99 are taken.
template <class F>
String ChoisirCodeMatiereGEP(const String& ACode, F AEstPris) {
  // For "MATHSPE" the codes tried are "MATHSP", then "MATH0", "MATH1" and so on to "MATH97".
  // Cutting to 4 leaves room for two digits, so no candidate exceeds 6 characters. The loop gives
  // up when the counter reaches 98, after 99 candidates.
  String Code = ACode.substr(0, 6);
  for (int Compteur = 0; AEstPris(Code); ++Compteur) {
    if (Compteur > 97) return String();
    Code = ACode.substr(0, 4) + Utf8VersString(std::to_string(Compteur));
  }
  return Code;
}

}  // namespace

QV_CONVERSIONS_Matiere

void TNetMatiereKRTAvant2000::ConvertirNetEnXi(const TypeNetMatiereKRTAvant2000& ANet, TypeMatiere& AXi,
                                               TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // Must follow the copy, which fills the meta-subject number read here.
  AXi.EstLVE = EstLVE(*this, AXi.NumeroMetaMatiere);
}

void TNetMatiereKRTAvant1600::ConvertirNetEnXi(const TypeNetMatiereKRTAvant1600& ANet, TypeMatiere& AXi,
                                               TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.NumeroDiscipline = DisciplineKRTAvant1600(*this, ANet.IdentDiscipline, true, AErreur, ANet.Ident);
}

// The subject with empty label and code: found, else (not on a read-only base) created silver
// grey without meta-subject; its number (0 when none) kept by the table. A failed creation is
// journalled and loading goes on.
void TGestionnaireArticlesInitiauxMatiere::InitialiserArticlesSysteme(bool ALectureSeule) {
  TXiMatiere* Table = BaseXiDor().Table<TXiMatiere>();
  if (!Table) return;
  Cardinal Numero = Table->ChercherParLibelleCode(String(), String());
  // Searching first keeps a second run from creating another blank subject.
  if (Numero == 0 && !ALectureSeule)
    Numero = CreerParServices(u"TGestionnaireArticlesInitiauxMatiere", [](IServicesConversionNet& S, TBaseXi* B) {
      // 12632256 is 0xC0C0C0, three equal components, so the order of red and blue does not
      // matter; the 0 before it stands for no meta-subject.
      return S.CreerMatiere(B, String(), String(), 0, 12632256);
    });
  // Set even when 0, so that the table does not keep a number from an earlier call.
  Table->SetNumeroMatiereVide(Numero);
}

void TConvertisseurMatiereVLTAvantDorvan::AjouterCodeSconet(Cardinal AIdent, const String& ACode) {
  // Since empty codes are not recorded, an empty map means there is nothing to link, and an empty
  // answer from GetCodeSconet means no code.
  if (!ACode.empty()) FCodesSconet[AIdent] = ACode;
}

String TConvertisseurMatiereVLTAvantDorvan::GetCodeSconet(Cardinal AIdent) const {
  const auto Trouve = FCodesSconet.find(AIdent);
  return Trouve == FCodesSconet.end() ? String() : Trouve->second;
}

bool TConvertisseurMatiereVLTAvantDorvan::ConvertirMatiere(Cardinal ANumeroMatiere, const String& ACodeSconet,
                                                           Cardinal AEtablissement) {
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  if (!Services) throw std::runtime_error("IServicesConversionNet");
  // The subject table is used without a null test: Convertir has already checked that it exists.
  const TypeMatiere Matiere = FBase->ChercherTable<TXiMatiere>()->Lire(ANumeroMatiere);
  const TXiMatiereGEP& MatieresGEP = TableDeLaBase<TXiMatiereGEP>(FBase);
  // Searching by key first lets two subjects with the same SCONET code share one national subject:
  // the first creates it, the second finds it and takes over its code.
  Cardinal NumeroGEP = MatieresGEP.ChercherParEtablissementEtMatricule(AEtablissement, ACodeSconet);
  String CodeGEP;
  if (NumeroGEP != 0) {
    CodeGEP = MatieresGEP.Lire(NumeroGEP).Code;
  } else {
    // A code counts as taken only within this establishment.
    CodeGEP = ChoisirCodeMatiereGEP(Matiere.Code, [&](const String& ACode) {
      return MatieresGEP.ChercherParEtablissementEtCode(AEtablissement, ACode) != 0;
    });
    // Given up before anything has been created.
    if (CodeGEP.empty()) return false;
    TypeMatiereGEP Nouvelle;
    // Defaults first: called later, this could overwrite the four values set below.
    TableDeLaBase<TXiMatiereGEP>(FBase).InitialiserContenu(Nouvelle);
    Nouvelle.Matricule = ACodeSconet;
    Nouvelle.Code = CodeGEP;
    Nouvelle.Libelle = Matiere.Libelle;
    Nouvelle.NumeroEtablissementBase = AEtablissement;
    NumeroGEP = Services->CreerMatiereGEP(FBase, Nouvelle);
  }
  Services->CreerRelationMatiereMatiereGEP(FBase, ANumeroMatiere, NumeroGEP, CodeGEP, ACodeSconet);
  return true;
}

void TConvertisseurMatiereVLTAvantDorvan::Convertir() {
  const TXiMatiere* Matieres = FBase ? FBase->ChercherTable<TXiMatiere>() : nullptr;
  if (!Matieres || FCodesSconet.empty()) return;
  const auto* Etablissements = FBase->ChercherTable<TXiEtablissementBase>();
  // Stays 0 when the base has no establishment table; that 0 is then used for both searches and
  // creations.
  const Cardinal Etablissement = Etablissements ? Etablissements->GetNumeroEtablissementPrincipal() : 0;
  // Walks the loaded subjects and not the recorded codes, so a code whose subject is not in the
  // table has no effect.
  for (const Cardinal Numero : Matieres->ListeNumeros()) {
    const String CodeSconet = GetCodeSconet(Matieres->Lire(Numero).Ident);
    if (CodeSconet.empty()) continue;
    // Each subject in a transaction of its own: a subject given up leaves nothing behind.
    ConvertirDansSaTransaction(FBase, u"GestionCodeSconetMatiereVLTAvantDorvan",
                               [&] { return ConvertirMatiere(Numero, CodeSconet, Etablissement); });
  }
}

TNetXi* TInstanciateurMatiere::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  TDictionnaireConvertisseurs* C = Table ? Table->GetConvertisseurs() : nullptr;
  // The converter is added once per dictionary, so a repeated call does not replace one that
  // already holds codes. Version 12 itself is excluded. For layouts without SCONET codes it stays
  // empty and Convertir returns at once.
  if (C && ANetBase->GetProduitOrigine() == PQV_VELTRAC && VersionInferieure(ANetBase->GetVersion(), CreerVersion({12})) &&
      !C->Get(CNomConvertisseurCodeSconetMatiere))
    C->AjouterTranslateur(CNomConvertisseurCodeSconetMatiere,
                          TRef<IInterface>(static_cast<IConvertisseurPostLecture*>(
                              Construire<TConvertisseurMatiereVLTAvantDorvan>(ANetBase->GetBaseXi()))));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(MATIERE, &TInstanciateurMatiere::Instancier)

}  // namespace qv
