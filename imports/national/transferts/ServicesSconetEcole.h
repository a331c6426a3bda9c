// The school side of the SCONET transfer: the services it calls (imports/national/sconet/
// ServicesSconetVLT.h) over the current school base, each change one guarded service call; the
// timetable import's tables of the run, into which the divisions and groups the base lacks go,
// and the correspondence screen that pairs them with the base's; and the run itself inside one
// transaction of the school base, committed only when the run succeeded.
//
// This folder never includes the staging kernel, whose TArticle would meet the school tables'
// TArticle<T> in one unit.
#pragma once

#include <memory>

#include "imports/national/sconet/ImportSconetVLT.h"

namespace qv {

class TBaseXiDor;
class TTablesKrT;
class TContexteImportKrT;
class IChoixCorrespondanceKrT;
class TImportDataEleves;
class TUtilitaireCorrespondanceEleve;
struct TypeEleve;
struct TypeCoordonnees;

class TServicesSconetEcole : public IServicesSconetVLT {
 public:
  // AChoix: how the correspondence screens choose (not owned); nil: cancelled, the unpaired
  // resources written where the run says.
  explicit TServicesSconetEcole(IChoixCorrespondanceKrT* AChoix);
  ~TServicesSconetEcole() override;

  void DebuterRun() override;
  void TerminerRun() override;
  void DonnerRNEPrincipal(const String& AUAJ) override;
  void MettreAJourEtablissement(const TEtablissementSconet& AEtablissement) override;
  void ModifierCodePays(const String& ALibelle, const String& ACode) override;
  void ModifierCodeCommune(const String& ACodeDepartement, const String& ALibelle, const String& ACodeCommune) override;
  Cardinal TransfererMEF(const TMEFSconet& AMEF) override;
  Cardinal TransfererNomenclature(TypeNomenclatureSconet AGenre, const String& ACode, const String& ALibelleCourt,
                                  const String& ALibelleLong) override;
  Cardinal TransfererMatiere(const String& ACodeMatiere, const String& ACodeGestion, const String& ALibelleCourt,
                             const String& ALibelleLong) override;
  Cardinal LienMatiereMEF(Cardinal AMatiere, Cardinal AMEF, TypeModaliteSconet AModalite) override;
  Cardinal LienProfessionSituation(Cardinal AProfession, Cardinal ASituation) override;
  Cardinal ClasseDeNom(const String& ANom) override;
  Boolean LierClasseMEF(Cardinal AClasse, Cardinal AMEF) override;
  void ReinitialiserNomsGroupeGEP() override;
  Cardinal GroupeDeCode(const String& ACode) override;
  void ModifierNomGroupeGEP(Cardinal AGroupe, const String& ANom) override;
  Boolean AjouterClasseKrT(Cardinal AIdent, const String& ACode, const String& ANumeroRNE) override;
  Boolean AjouterGroupeKrT(Cardinal AIdent, const String& ANom, const String& ACodeSconet) override;
  Cardinal NombreClassesKrT() override;
  Cardinal NombreGroupesKrT() override;
  Integer AfficherCorrespondance(Integer AListe, const std::function<void(const String&)>& ASortie) override;
  void SupprimerEleves(const TCardinalDynArray& ANumeros) override;

  // The students (ServicesSconetEcoleEleves.cpp).
  void DebuterEleves(const TOptionsElevesSconet& AOptions) override;
  TResultatEleveSconet TransfererEleve(const TEleveSconet& AEleve) override;
  std::vector<std::pair<Cardinal, Cardinal>> CorrespondancesEleves() override;
  Boolean TransfererScolaritePrecedente(const TScolaritePrecedenteSconet& AScolarite) override;
  Boolean AjouterOptionEleve(Cardinal AEleve, Cardinal AMatiere, Cardinal ANumOption) override;
  TypeResultatStructureSconet TransfererStructureEleve(const TStructureEleveSconet& AStructure) override;
  void TerminerStructures(const std::vector<Cardinal>& AElevesASupprimer, const std::vector<String>& ACodesGroupes) override;

  // The students' correspondence screen over the matcher's rows: the pairs (school student a
  // staging student stands for, the one it is to stand for). Nil (headless, or no choice given):
  // no match is confirmed, every staged student stands for no school student, so that the later
  // tables leave the candidates alone.
  using TChoixCorrespondancesEleves =
      std::function<std::vector<std::pair<Cardinal, Cardinal>>(TUtilitaireCorrespondanceEleve&)>;
  TChoixCorrespondancesEleves ChoixCorrespondancesEleves;
  // The run's matcher; nil before the students.
  TUtilitaireCorrespondanceEleve* CorrespondanceEleves() const { return FMatcheur; }
  // The matcher the caller made for the current base (not owned; nil: the run makes its own).
  TUtilitaireCorrespondanceEleve* CorrespondanceExterne = nullptr;

  // The guardians (ServicesSconetEcoleResponsables.cpp).
  Boolean EleveExiste(Cardinal ANumero) override;
  void DebuterResponsables() override;
  void TerminerResponsables() override;
  Cardinal TransfererResponsable(const TResponsableSconet& AResponsable) override;
  void LierResponsable(Cardinal AEleve, Cardinal AResponsable, Cardinal ALienParente, Cardinal ARang) override;

  // The run's product tables; nil outside a run.
  TTablesKrT* TablesKrT() const { return FTables.get(); }

 private:
  IChoixCorrespondanceKrT* FChoix;
  std::unique_ptr<TTablesKrT> FTables;
  std::unique_ptr<TContexteImportKrT> FContexte;
  TResultatEleveSconet TransfererEleveDansBase(TBaseXiDor& ABase, const TEleveSconet& AEleve);
  TResultatEleveSconet EleveExistant(TBaseXiDor& ABase, Cardinal ANumero, const TEleveSconet& AEleve, const TypeEleve& AModele,
                                     const TypeCoordonnees& ACoordonnees, TDateTime APremiere, TDateTime ADerniere);
  // The town of birth, a reference's country, the regime: found or created, translated into the
  // matcher's base for a matched student.
  Cardinal VilleNaissance(const TEleveSconet& AEleve, Boolean ACorrespondant);
  Cardinal PaysDeReference(const TReferenceSconet& AReference, Boolean ACorrespondant);
  Cardinal RegimeEleve(const TEleveSconet& AEleve, Boolean ACorrespondant);
  Cardinal EtablissementPrecedent(const TScolaritePrecedenteSconet& AScolarite);

  TOptionsElevesSconet FOptionsEleves;
  std::unique_ptr<TUtilitaireCorrespondanceEleve> FCorrespondance;
  TUtilitaireCorrespondanceEleve* FMatcheur = nullptr;
  // The guardians' import, from before the first link to after the last.
  std::unique_ptr<TImportDataEleves> FImportDataEleves;
};

// The civility of a guardian's labels: nothing for a blank short label; the one of the long
// label's predefined origin ("MADAME", "MONSIEUR", "MADEMOISELLE"), else the one named the short
// label trimmed, else as written, else one created of that name and origin (OCC_Utilisateur
// without one), the civilities' cursor left where it was. 0 when the creation is refused.
Cardinal CiviliteResponsableSconet(const String& ALibelleCourt, const String& ALibelleLong);
// The predefined civility a kinship's code stands for ("1", "2", "0"); 0 for any other.
Cardinal CiviliteDeParenteSconet(const String& ACodeParente);

// The number of the school-base link between a profession and an employment situation; 0 when
// none.
class TRelationProfessionSituation {
 public:
  static Cardinal GetArticleNumero(Cardinal ANoProfession, Cardinal ANoSituation);
};

// The one ".XML" member of a SCONET archive unpacked into a new private folder (mode 0700 in the
// system's temporary folder): ADossier the folder, to delete when the run ends, AFichier the file.
// The archive is checked first (names leaving their folder, links, counts and sizes refused);
// False with AMessage, nothing left on disk, when it is refused, unreadable, or holds no or
// several ".XML" members.
Boolean ExtraireArchiveSconet(const String& AArchive, String& ADossier, String& AFichier, String& AMessage);

// The SCONET run on AXi, which is the current school base, inside one transaction of AXi:
// committed when the run succeeded, rolled back otherwise, an exception included (raised again
// after). A file whose extension is ".ZIP" is unpacked first (ExtraireArchiveSconet): a refused
// archive ends the run before anything is read, its message the report's; every unpacking
// folder is deleted when the run ends, however it ends.
// AEleves: the students' correspondence screen and the matcher the caller made
// (TServicesSconetEcole::ChoixCorrespondancesEleves, CorrespondanceExterne).
struct TChoixElevesSconet {
  TServicesSconetEcole::TChoixCorrespondancesEleves Correspondances;
  TUtilitaireCorrespondanceEleve* Correspondance = nullptr;
};
TBilanImportSconet ImporterSconet(TBaseXiDor& AXi, const TOptionsImportSconet& AOptions, IChoixCorrespondanceKrT* AChoix,
                                  const TChoixElevesSconet& AEleves = {});

}  // namespace qv
