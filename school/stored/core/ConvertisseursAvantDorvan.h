// What the students' older layouts look up in the other tables of an older base, in their least
// form: the older places table, the old families table, the town converter of the older
// addresses and the classes' history converter. The readers of those older tables fill them;
// each is registered under its name in the stored base's converter dictionary, and a layout
// that finds none there loads 0.
//
//   if (auto* Lieux = Get<TLieuxAvantDorvan>(Dictionnaire, CNomLieuxAvantDorvan))
//     X.NumeroPaysNaissance = Lieux->NumeroPays(IdentLieu);
#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "core/objets/ObjetInterfacable.h"
#include "school/stored/core/NetTableVlt_LieuAvantDorvan.h"
#include "school/tables/people/TableDor_Personnel.enregistrement.h"
#include "store/NetBase.h"
#include "store/NetXi.h"
#include "tables/BaseXi.h"

namespace qv {

inline constexpr const char16_t* CNomLieuxAvantDorvan = u"LieuAvantDorvan";
inline constexpr const char16_t* CNomResponsablesAvantDorvan = u"ResponsablesAvantDorvan";
inline constexpr const char16_t* CNomConvertisseurVilleDepartement = u"VilleDepartementAvantDorvan";
// The number translator of this product's older staff idents (its agents, below 12) into the
// staff's idents, which the agents' older table fills.
inline constexpr const char16_t* CNomConvertisseurAgentPersonnel = u"AgentVltEnPersonnel";

// The converter of that class registered under ANom; nil when none.
template <class T>
T* ConvertisseurAvantDorvan(const TDictionnaireConvertisseurs* ADictionnaire, const char16_t* ANom) {
  return ADictionnaire ? dynamic_cast<T*>(ADictionnaire->Get(ANom)) : nullptr;
}

// The ident of the base establishment that a record of the timetabling product below 16 names
// by an establishment of its own: translated by "SuppressionEtablissementKRTAvantDorvan", which
// the reader of that product's older establishments fills; 0 without the translator or a pair.
inline Cardinal IdentEtablissementBaseKRTAvant1600(const TDictionnaireConvertisseurs* ADictionnaire,
                                                   Cardinal AIdentEtablissement) {
  return ADictionnaire ? ADictionnaire->Translater(u"SuppressionEtablissementKRTAvantDorvan", AIdentEtablissement) : 0;
}

// The council presidents of the timetabling product's older bases (registered under
// "C_Cvt_PresidentConseilKRTAvantDorvan" by the council tables' reader): the older course layouts
// record which old president presides the council held as which course.
inline constexpr const char16_t* CNomPresidentsConseilsKRTAvantDorvan = u"C_Cvt_PresidentConseilKRTAvantDorvan";
inline constexpr const char16_t* CNomAutresParticipantsConseilsKRTAvantDorvan =
    u"C_Cvt_AutreParticipantConseilKRTAvantDorvan";
// The staff member's number that the converter of that name recorded for an old participant of
// the timetabling product, from the stored table's converter dictionary; 0 when it lacks one.
inline Cardinal TraduireAutreParticipantConseilKRTAvantDorvan(const TNetXi& ATable, Cardinal AIdent) {
  const TDictionnaireConvertisseurs* Convertisseurs = ATable.GetConvertisseurs();
  return Convertisseurs ? Convertisseurs->Translater(CNomAutresParticipantsConseilsKRTAvantDorvan, AIdent) : 0;
}
inline Cardinal TraduirePresidentConseilKRTAvantDorvan(const TNetXi& ATable, Cardinal AIdent) {
  const TDictionnaireConvertisseurs* Convertisseurs = ATable.GetConvertisseurs();
  return Convertisseurs ? Convertisseurs->Translater(CNomPresidentsConseilsKRTAvantDorvan, AIdent) : 0;
}
struct IConvertisseurPresidentsConseils : virtual IInterface {
  static constexpr TGUID IID = GUID("{C8FA4760-B7AD-4C30-A13F-F4E952D2D943}");
  virtual void AjouterCoursPresident(Cardinal AIdentPresident, Cardinal AIdentCours) = 0;
};

// The town of a label and a departement: the town of the towns table, else one created through
// the town service; 0 when there is no label or the creation fails.
Cardinal VilleDepuisLibelle(TBaseXi* ABase, const String& ALibelle, Cardinal ADepartement);

// The older places table (bases of this product below 20): a place's country, and its town
// found by label and departement or created, once per place.
class TLieuxAvantDorvan : public TObjetInterfacable {
 public:
  TLieuxAvantDorvan() : TObjetInterfacable(true) {}
  void Ajouter(const TypeLieu& ALieu) { FLieux[ALieu.Ident] = {ALieu, false, 0}; }
  // 0 for an unknown place.
  Cardinal NumeroPays(Cardinal AIdentLieu) const;
  Cardinal NumeroVille(TBaseXi* ABase, Cardinal AIdentLieu);

 private:
  struct TEntree {
    TypeLieu Lieu;
    bool VilleCherchee = false;
    Cardinal NumeroVille = 0;
  };
  std::map<Cardinal, TEntree> FLieux;
};

// One guardian of an old family: its number, its rank in the family (1 or 2) and its three
// flags (report cards, the student's information, the teachers' information).
struct TypeResponsableFamilleAvantDorvan {
  Cardinal NumeroResponsable = 0;
  Byte Rang = 0;
  bool DestinataireBulletin = false;
  bool DestinataireInfosEleve = false;
  bool DestinataireInfosProfesseur = false;
};

// The old families table (bases of this product below 11): for an old family's ident, its
// guardians.
class TResponsablesAvantDorvan : public TObjetInterfacable {
 public:
  TResponsablesAvantDorvan() : TObjetInterfacable(true) {}
  // A guardian already in the family replaces its entry.
  void Ajouter(Cardinal AIdentFamille, const TypeResponsableFamilleAvantDorvan& AResponsable);
  // Empty for an unknown family.
  std::vector<TypeResponsableFamilleAvantDorvan> Responsables(Cardinal AIdentFamille) const;

 private:
  std::map<Cardinal, std::vector<TypeResponsableFamilleAvantDorvan>> FFamilles;
};

// What older bases of this product kept among the current classes and students and now lives in
// the history tables: per old ident, the kept ident (the resource's own, or its history
// record's) and whether it went to history. Filled by the older layouts of those tables; as a
// number translator it answers the kept ident.
class TConvertisseurRessourceHistorique : public TObjetInterfacable, public virtual ITranslateurCardinal {
  QV_INTERFACES(TObjetInterfacable, ITranslateurCardinal)
 public:
  TConvertisseurRessourceHistorique() : TObjetInterfacable(true) {}
  // Raises EDuplicateKey when the old ident is there already.
  void AjouterTranslationHistorique(Cardinal AAncien, Cardinal ANouveau, bool AHistorique);
  // Adds or replaces.
  void ModifierTranslationHistorique(Cardinal AAncien, Cardinal ANouveau, bool AHistorique);
  // The kept ident (0 when unknown) and the history flag (false when unknown).
  Cardinal TranslaterAvecHistorique(Cardinal AAncien, bool& AHistorique) const;
  // A translation without history; raises EDuplicateKey as AjouterTranslationHistorique.
  void Ajouter(Cardinal AAncienne, Cardinal ANouvelle) override { AjouterTranslationHistorique(AAncienne, ANouvelle, false); }
  Cardinal Translater(Cardinal AAncienne) override;

 protected:
  struct TTranslation {
    Cardinal Nouveau = 0;
    bool Historique = false;
  };
  const std::map<Cardinal, TTranslation>& Translations() const noexcept { return FTranslations; }

 private:
  std::map<Cardinal, TTranslation> FTranslations;
};

// The level to give an old class that is brought back from history.
struct TypeInfosResurrectionClasse {
  Cardinal NumeroNiveau = 0;
};

inline constexpr const char16_t* CNomConvertisseurClasseHistorique = u"SeparationClasseHistoriqueVLT";

// "SeparationClasseHistoriqueVLT" (bases of this product below 12, registered by the classes'
// instantiator): the classes that had left, and the level of each old class.
class TConvertisseurClasseHistorique : public TConvertisseurRessourceHistorique {
 public:
  // Adds or replaces.
  void AjouterInfosResurrection(Cardinal AAncienne, const TypeInfosResurrectionClasse& AInfos);
  // 0 when unknown.
  Cardinal NiveauDeClasse(Cardinal AAncienne) const;

 private:
  std::map<Cardinal, TypeInfosResurrectionClasse> FInfosResurrection;
};

// "VilleDepartementAvantDorvan": the town and departement numbers of an older record's town label
// and departement code, each created when the base lacks it.
class TConvertisseurVilleDepartement : public TObjetInterfacable {
 public:
  TConvertisseurVilleDepartement() : TObjetInterfacable(true) {}
  // With a departement code (trimmed, upper case, a whole number padded with "0" to three
  // characters): its departement, created with an empty label when missing; the town of that
  // label in it, else the town of that label without departement (attached to it), else a town
  // created in it. Without a code: the one town of that label (ignoring case and accents) and
  // its departement, else a town created without departement. A failed service leaves its
  // number 0; an empty label leaves the town 0.
  void ConvertirDepuisLibelles(TBaseXi* ABase, const String& ACodeDepartement, const String& AVille,
                               Cardinal& ANumeroVille, Cardinal& ANumeroDepartement);
  // A town label alone.
  void ConvertirDepuisLibelles(TBaseXi* ABase, const String& AVille, Cardinal& ANumeroVille,
                               Cardinal& ANumeroDepartement) {
    ConvertirDepuisLibelles(ABase, String(), AVille, ANumeroVille, ANumeroDepartement);
  }
  // A place written "town (code)": the label before the first "(", the code up to the ")" that
  // follows it (none without both), each trimmed; both 0 when the label is empty.
  void ConvertirDepuisLieu(TBaseXi* ABase, const String& ALieu, Cardinal& ANumeroVille, Cardinal& ANumeroDepartement);
};

// A departement code as the departements table keeps it: trimmed, upper case, and a whole number
// padded with "0" to three characters ("7" gives "007", "2a" gives "2A").
String NormaliserCodeDepartement(const String& ACode);

// What the converter keeps of an old student: the guardian recorded for it, its town and
// country of birth, its nationality and sex.
struct TypeInfosEleveHistorique {
  Cardinal NumeroResponsable = 0;
  Cardinal NumeroVille = 0;
  Cardinal NumeroPays = 0;
  Cardinal NumeroPaysNat = 0;
  Boolean Sexe = false;
};

// The converter of the students who had left, in this product's bases below 20: per old ident,
// the kept ident (the student's own, or the history student's), whether it went to the history
// students, and what it kept of the old student.
class TConvertisseurEleveHistorique : public TConvertisseurRessourceHistorique {
 public:
  using TConvertisseurRessourceHistorique::Ajouter;
  // Adds or replaces.
  void Ajouter(Cardinal AAncien, Cardinal ANouveau, bool AHistorique, const TypeInfosEleveHistorique& AInfos);
  // Nil when unknown.
  const TypeInfosEleveHistorique* Infos(Cardinal AAncien) const;
  // The guardian recorded for the old student (its entry made when unknown).
  void AffecterResponsable(Cardinal AAncien, Cardinal ANumeroResponsable) {
    FInfos[AAncien].NumeroResponsable = ANumeroResponsable;
  }
  // The guardian recorded for the old student that became the history student of ident
  // ANouveau; 0 when no old student went to history as ANouveau.
  Cardinal ResponsableDeNouvelEleve(Cardinal ANouveau) const;
  // For each old student moved to the history students: (the history student's ident, the
  // guardian recorded for him), in old idents' order.
  std::vector<std::pair<Cardinal, Cardinal>> ResponsablesDesHistoriques() const;

  // The older sanctions, dossiers and communications dropped with their student gone to the
  // history students (their stored idents, each once): the older dossier elements naming one of
  // them are dropped too.
  std::set<Cardinal> SanctionsHistoriques, DossiersHistoriques, CommunicationsHistoriques;

 private:
  std::map<Cardinal, TypeInfosEleveHistorique> FInfos;
};

inline constexpr const char16_t* CNomConvertisseurEleveHistorique = u"SeparationEleveHistoriqueVLT";

// The staff members that stand for the council participants of the timetabling product's bases
// below 20 (registered under "C_Cvt_AutreParticipantConseilKRTAvantDorvan" and
// "C_Cvt_PresidentConseilKRTAvantDorvan" by the participants' tables): per old participant
// ident, the staff member's article number.
class TConvertisseurPersonnelConseilsKRTAvantDorvan : public TTranslateurCardinal {
 public:
  explicit TConvertisseurPersonnelConseilsKRTAvantDorvan(TBaseXi* ABase) : FBase(ABase) {}
  // The staff member of those names when the converter accepts him, else one created (the
  // surname after a "_" when a member of those names was refused), with the function of that
  // label (found by label, then by the trimmed label, else created); the old ident then stands
  // for him. Nothing is recorded when the creation fails. The first call deletes the base's
  // built-in sample staff members that may be deleted.
  void ConvertirParticipant(Cardinal AIdent, const String& ANom, Cardinal ANumeroCoordonnees, Cardinal ANumeroCivilite,
                            const String& AFonction, const String& APrenom);

 protected:
  // The new member's defaults (the table's, then the converter's own).
  virtual void InitialiserPersonnel(TypePersonnel& APersonnel) const;
  virtual TypeGenreFonctionPersonnel GenreFonction() const = 0;
  // Whether the existing member of the same names may not stand for the participant.
  virtual bool DoitEtreDistinct(const TypePersonnel& AExistant) const = 0;
  TBaseXi* GetBase() const noexcept { return FBase; }

 private:
  void SupprimerExemples();
  Cardinal Fonction(const String& ALibelle) const;
  TBaseXi* FBase;
  bool FExemplesSupprimes = false;
};

// The other participants: not council presidents, a function of kind FP_Autre; a council
// president of the same names is another person.
class TConvertisseurAutreParticipantConseilsKRTAvantDorvan : public TConvertisseurPersonnelConseilsKRTAvantDorvan {
 public:
  using TConvertisseurPersonnelConseilsKRTAvantDorvan::TConvertisseurPersonnelConseilsKRTAvantDorvan;

 protected:
  void InitialiserPersonnel(TypePersonnel& APersonnel) const override;
  TypeGenreFonctionPersonnel GenreFonction() const override { return FP_Autre; }
  bool DoitEtreDistinct(const TypePersonnel& AExistant) const override { return AExistant.PresidentConseil; }
};

// The council presidents: council presidents, a function of kind FP_Direction; a member of the
// same names who presides no council is another person. The older course layouts record which
// courses' councils each old president presides; once the base is read, each president's staff
// member is convoked as president to those councils.
class TConvertisseurPresidentsConseilsKRTAvantDorvan : public TConvertisseurPersonnelConseilsKRTAvantDorvan,
                                                       public virtual IConvertisseurPresidentsConseils,
                                                       public virtual IConvertisseurPostLecture {
  QV_INTERFACES(TConvertisseurPersonnelConseilsKRTAvantDorvan, IConvertisseurPresidentsConseils,
                IConvertisseurPostLecture)
 public:
  using TConvertisseurPersonnelConseilsKRTAvantDorvan::TConvertisseurPersonnelConseilsKRTAvantDorvan;
  // Ignored for president 0.
  void AjouterCoursPresident(Cardinal AIdentPresident, Cardinal AIdentCours) override;
  // Each convocation that fails is journalled and the next made.
  void TraiterPostLecture() override;

 protected:
  void InitialiserPersonnel(TypePersonnel& APersonnel) const override;
  TypeGenreFonctionPersonnel GenreFonction() const override { return FP_Direction; }
  bool DoitEtreDistinct(const TypePersonnel& AExistant) const override { return !AExistant.PresidentConseil; }

 private:
  std::map<Cardinal, std::set<Cardinal>> FCoursDePresident;
};

// Where an establishment of the timetabling product's older bases was: its town's label and its
// departement as written.
struct TypeLocalisationEtablissement {
  String LibelleVille;
  String ChaineDepartement;
};

inline constexpr const char16_t* CNomConvertisseurEtablissementKRT = u"SuppressionEtablissementKRTAvantDorvan";
// The number translators of this product's older receiving and students' establishments: a
// stored ident to the establishment's ident.
inline constexpr const char16_t* CNomEtablissementAccueilAvantDorvan = u"SuppressionEtablissementAccueilAvantDorvan";
inline constexpr const char16_t* CNomEtablissementEleveAvantDorvan = u"SuppressionEtablissementEleveAvantDorvan";

// "SuppressionEtablissementKRTAvantDorvan": the timetabling product's older establishments (below
// 16) to the base establishments made for them, and where each was; once the base is read, each
// establishment's town and departement, found from the town's label alone, are set in its
// coordinates.
class TConvertisseurEtablissementKRTAvantDorvan : public TTranslateurCardinal, public virtual IConvertisseurPostLecture {
  QV_INTERFACES(TTranslateurCardinal, IConvertisseurPostLecture)
 public:
  explicit TConvertisseurEtablissementKRTAvantDorvan(TBaseXi* ABase) : FBase(ABase) {}
  // ANumeroEtablissementBase: the base establishment's article; replaces.
  void AjouterLocalisation(Cardinal ANumeroEtablissementBase, const TypeLocalisationEtablissement& ALocalisation) {
    FLocalisations[ANumeroEtablissementBase] = ALocalisation;
  }
  // Each establishment whose coordinates cannot be set is journalled and the next done.
  void TraiterPostLecture() override;

 private:
  TBaseXi* FBase;
  std::map<Cardinal, TypeLocalisationEtablissement> FLocalisations;
};

// For a base of another version whose tables are read before the built-in articles they refer
// to can be made (the tables holding them appear only in later versions, or their own built-in
// articles wait for a table read after them): once the base is read, when every table has its
// built-in articles, the managers of the tables named (by class name, in that order) run again;
// each finds the articles a base holds and makes only those missing.
class TConvertisseurArticlesInitiauxApresLecture : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
  QV_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
 public:
  TConvertisseurArticlesInitiauxApresLecture(TNetBase* ANetBase, std::vector<String> AClasses)
      : TObjetInterfacable(true), FNetBase(ANetBase), FClasses(std::move(AClasses)) {}
  void TraiterPostLecture() override;

 private:
  TNetBase* FNetBase;
  std::vector<String> FClasses;
};

// The town and departement of the town label AVille (TConvertisseurVilleDepartement, label alone)
// set in the coordinates of establishment ANumeroEtablissement through the conversion services,
// when either is found; raises as the service does.
void LocaliserEtablissementDepuisVille(TBaseXi* ABase, Cardinal ANumeroEtablissement, const String& AVille);

// A record of an older base of this product whose student ident AIdentEleve translated to no
// student: when the base's "SeparationEleveHistoriqueVLT" says that student went to the history
// students, AErreur becomes the silent drop of the article and the answer is his converter (to
// record what the history student keeps); otherwise nil, AErreur and its reference error kept.
TConvertisseurEleveHistorique* AbandonnerSiEleveHistorique(const TDictionnaireConvertisseurs* AConvertisseurs,
                                                           Cardinal AIdentEleve, TRef<IErreur>& AErreur);

// What a conversion run once the base is read does for one element: AFaire in a base transaction
// of its own, kept when it answers true, undone when it answers false or raises (the exception
// journalled under ALieu), so that an element given up leaves nothing behind and the next goes on.
void ConvertirDansSaTransaction(TBaseXi* ABase, const char16_t* ALieu, const std::function<bool()>& AFaire);

}  // namespace qv
