// Stored tables: the persistent form of one in-memory table inside a base file.
//
// Stored-table datum body (inside the datum section of the base file), little-endian:
//
//   table header                  written by SerialiserEntete of the concrete class; it
//                                 carries the article count N (store/NetXiMonoFichier.h)
//   N articles, in ascending identifier order (the table's ident index), each:
//     canary   4 bytes            0x69547241 "ArTi" (CanariArticle) then the stored record, or
//                                 0x63456E41 "AnEc" (CanariArticleNonEcrit) and nothing behind
//                                 it: the article could not be converted to its stored layout
//     record                      field by field (ChampParChamp) through the serialiser built
//                                 from the stored record type's descriptor, or its raw bytes
//
// Files written here always carry canaries and field-by-field records (format flags 0, 1, 1,
// 0); a file whose flags say otherwise has the stored records back to back. Article numbers
// are not stored: a table read into an empty table numbers its articles 1 to N in file order.
//
// Attached to its table as the table's persistence (IPersistanceXi), the stored table also
// receives every creation, change and deletion the services make (ArticleModifie records it
// as a command in the transaction layer, store/NetXiTrans.h), and replays commands read back
// (AppliquerModification).
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/base/EnsembleCardinal.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/base/ResourceString.h"
#include "core/serial/SerialisationAuto.h"
#include "core/serial/SerialisationGenerique.h"
#include "store/NetDonnee.h"
#include "tables/BaseXi.h"
#include "tables/XiCS.h"

namespace qv {

QV_RESOURCESTRING(SErreurEcritureDonneesTable, u"Erreur écriture données de la table %s")
QV_RESOURCESTRING(SDemandeEcritureArticleInexistant, u"Demande écriture article inexistant")
QV_RESOURCESTRING(SExceptionEgal, u"Exception = ")
QV_RESOURCESTRING(SLireDonneeErreurChargement, u"LireDonnee %s : Erreur chargement")
QV_RESOURCESTRING(SCanaryNonVerifie, u"%s - Canary article non vérifié (décalage ?)")
QV_RESOURCESTRING(SArticleNonEcrit, u"%s - Article non écrit")
QV_RESOURCESTRING(SArticleIdentNonEcrit, u"%s - Article d'ident %d non écrit")
QV_RESOURCESTRING(STexteTropLongPourSonChamp, u"%s, %d caractères pour %d au plus")
QV_RESOURCESTRING(SLireArticleErreurConvertion, u"LireArticle %s : Erreur de convertion")
QV_RESOURCESTRING(SLireArticleIdentZero, u"LireArticle %s : Ident = 0")
QV_RESOURCESTRING(SLireArticleErreurCreation, u"LireArticle %s : Erreur de création - %s")
QV_RESOURCESTRING(SImpossibleCreerArticle, u"Impossible de créer un article (%s) - Erreur = %d")
QV_RESOURCESTRING(SImpossibleModifierArticle, u"Impossible de modifier unarticle (%s) - Erreur = %d")
QV_RESOURCESTRING(SImpossibleSupprimerArticle, u"Impossible de supprimer un article (%s) - Erreur = %d")
QV_RESOURCESTRING(SErreurConversionDeserialisation, u"Erreur conversion déserialisation %s (%s)")
QV_RESOURCESTRING(SErreurConversionSerialisation, u"Erreur conversion sérialisation %s")
QV_RESOURCESTRING(SArticleInexistantNetXi, u"Article inexistant %s (%s)")
QV_RESOURCESTRING(SEnregistrementSansSerialiseur, u"%s : enregistrement stocké sans sérialiseur")

inline constexpr Cardinal CanariArticle = 0x69547241;         // "ArTi"
inline constexpr Cardinal CanariArticleNonEcrit = 0x63456E41;  // "AnEc"

// Kinds of change, everywhere.
inline constexpr Integer cGenreCreation = 0;
inline constexpr Integer cGenreModification = 1;
inline constexpr Integer cGenreSuppression = 2;

// The format flags of a stored table: four one-byte Booleans.
struct TypeFormatNetXi {
  Boolean EnregistrementSpecifique = false;  // the table's own code reads and writes the record
  Boolean Canaris = true;                    // each article is preceded by a canary
  Boolean ChampParChamp = true;              // field by field, else raw bytes
  Boolean EnregistrementsVides = false;      // a record all 0xFF is a blank slot
};

// An error of an older layout that drops the article read, silently.
struct IAbandonLectureArticle : virtual IInterface {
  static constexpr TGUID IID = GUID("{5A0F7E43-2C1B-4D8E-9E57-0B6C3B1D2F81}");
};

// The base of stored tables: format flags, the stored-record serialiser and the container
// through which every article passes. The serialiser and the container are made on first use
// (the flags and the serialiser come from virtual steps, which a constructor cannot run).
class TCustomNetTable : public TCustomNetDonnee {
  QV_CLASSE(TCustomNetTable)
 public:
  using TCustomNetDonnee::TCustomNetDonnee;
  // Releases the container through the serialiser.
  ~TCustomNetTable() override;

  // The defaults: 0, 1, 1, 0.
  virtual void GetFormatEnregistrement(TypeFormatNetXi& AFormat);
  // The serialiser of the stored record type; each layout gives it through
  // FabriquerSerialisateurParametre. Abstract: raises EAbstractError here.
  virtual void SerialiserEnregistrementNet(const TypeFormatNetXi& AFormat, TRef<ISerialisateurParametre>& ASerialiseur);
  virtual void AvantAppliquerCommande(Integer AGenre, Cardinal ANumero);
  virtual void ApresAppliquerCommande(Integer AGenre, Cardinal ANumero);
  virtual void GetInterfaceAnnexe(TRef<IInterface>& AInterface);
  // Stored to in-memory, and in-memory to stored conversions. Abstract: EAbstractError here.
  virtual void LireEnregistrementNet(const void* ANet, void* AXi, TRef<IErreur>& AErreur, Integer AFlag);
  virtual void EcrireEnregistrementNet(const void* AXi, void* ANet, TRef<IErreur>& AErreur, Cardinal ANumero,
                                       Integer AFlag);
  // Stored to in-memory when the stored record is read again before it is needed once more: a
  // layout may take its content instead of copying it, and then answers true (ANet is left
  // with an unspecified content). LireEnregistrementNet and false here.
  virtual bool DeplacerEnregistrementNet(void* ANet, void* AXi, TRef<IErreur>& AErreur, Integer AFlag);
  virtual Integer GetNombreArticles();
  // Told when the owner base gains or loses a state bit (before it is set, after it is cleared).
  virtual void EtatAjoute(Integer ABit);
  virtual void EtatRetire(Integer ABit);
  virtual void SurNouvelleBase();
  // After an article was created or replaced from stored data; nothing here. AXi is the
  // in-memory record; when a table is read it is the article as the table holds it, and also
  // stands for the stored record when that one was moved into it (DeplacerEnregistrementNet).
  virtual void ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur, const void* AXi);

  // The stored record written to or read from the formatter by the layout's typed routines
  // (store/SerialisationNetTypee.h) instead of the serialiser; false (nothing done) when the
  // layout has none. Used only on field-by-field records, when RoutinesNetTypeesConformes.
  virtual bool EcrireEnregistrementNetType(IFormatter* AFormatter, const void* ANet);
  virtual bool LireEnregistrementNetType(IFormatter* AFormatter, void* ANet);
  // The stored record cleared as its type clears it (each field its zero value, the strings
  // released) instead of through the serialiser; false (nothing done) when the layout cannot.
  // Used only where the typed routines are.
  virtual bool ViderEnregistrementNetType(void* ANet);
  // Whether the typed routines give the serialiser's very calls; false here.
  virtual bool RoutinesNetTypeesConformes();
  // Whether the typed writing alone gives the serialiser's very calls, for a record the typed
  // reading does not take (a dynamic array); false here.
  virtual bool EcritureNetTypeeConforme();
  // Whether the stored record goes through the typed routines (decided with the serialiser).
  bool AvecRoutinesNetTypees();
  // The same answer with only the format and the flags settled: the serialiser and the
  // container are made at their first need. For a layout whose serialiser is known to be made
  // without fault (the typed loop of the reading, which reads into a record of its own).
  bool AvecRoutinesNetTypeesSansSerialiseur() {
    if (!FFormatPrepare) PreparerFormat();
    return FRoutinesTypees;
  }
  // Whether it is written (and emptied before a conversion) by the typed routines: wherever
  // they are used, and for a record only their writing takes.
  bool AvecEcritureNetTypee();

  // LireEnregistrementNet on the container's stored record.
  void ChargerEnregistrementXi(TConteneurParametre* AConteneur, void* AXi, TRef<IErreur>& AErreur, Integer AFlag);
  // Clears the container's stored record, then EcrireEnregistrementNet.
  void PreparerEnregistrementNet(const void* AXi, TConteneurParametre* AConteneur, TRef<IErreur>& AErreur,
                                 Cardinal ANumero, Integer AFlag);
  Integer TailleEnregistrementNet();
  const TypeFormatNetXi& Format();
  ISerialisateurParametre* Serialiseur();
  TConteneurParametre* Conteneur();
  // A new container for the stored record, from the given manager (owned by the caller).
  std::unique_ptr<TConteneurParametre> CreerConteneur(TGestionnaireConteneurs& AGestionnaire);

  // "Erreur conversion déserialisation %s (%s)" (the datum's name, the stored layout's class)
  // over ATexte; "Erreur conversion sérialisation %s" (the datum's name) over ATexte.
  void AjouterErreurDeserialisation(TRef<IErreur>& AErreur, const String& ATexte);
  void AjouterErreurSerialisation(TRef<IErreur>& AErreur, const String& ATexte);

  // With ChampParChamp, the serialiser built from the type's description under the type's
  // name; otherwise raw bytes of ATaille. ATaille (the byte size of the stored record in the
  // layout of the original build) becomes TailleEnregistrementNet.
  TRef<ISerialisateurParametre> FabriquerSerialisateurParametre(const TInfoType* AType, Integer ATaille,
                                                                const TypeFormatNetXi& AFormat);

 private:
  // The format and the flags of the typed routines, settled at the first need of any of them
  // (the format may follow the owner base until then).
  void PreparerFormat();
  // The flags from the settled format.
  void PreparerDrapeaux();
  // The format when not settled yet, the serialiser and the container, then the flags when
  // they were not settled.
  void Preparer();

  bool FFormatPrepare = false;
  bool FPrepare = false;
  bool FRoutinesTypees = false;
  bool FEcritureTypee = false;
  Integer FTailleNet = 0;
  TypeFormatNetXi FFormat;
  TRef<ISerialisateurParametre> FSerialiseur;
  std::unique_ptr<TGestionnaireConteneurs> FGestionnaireConteneurs;
  std::unique_ptr<TConteneurParametre> FConteneur;
};

// The conversion objects of one conversion of an older base, by name (store/NetXi.h), shared by
// the stored tables of its older layouts while the base is read.

// Old 32-bit values (article numbers or identifiers) to new ones.
struct ITranslateurCardinal : virtual IInterface {
  static constexpr TGUID IID = GUID("{3D6C1A57-8E42-4B0F-A1D9-5C27E8F04B63}");
  // Raises EDuplicateKey when AAncienne is already there.
  virtual void Ajouter(Cardinal AAncienne, Cardinal ANouvelle) = 0;
  // The new value; 0 for 0 or an unknown value.
  virtual Cardinal Translater(Cardinal AAncienne) = 0;
};

// A converter run once after the whole base was read.
struct IConvertisseurPostLecture : virtual IInterface {
  static constexpr TGUID IID = GUID("{8F1B4E26-07CA-4D5B-9B3E-6A0D2C7F1E94}");
  virtual void TraiterPostLecture() = 0;
};

QV_RESOURCESTRING(SConvertisseurDuplique, u"Duplicates not allowed : %s")

class TTranslateurCardinal : public TObjetInterfacable, public virtual ITranslateurCardinal {
  QV_INTERFACES(TObjetInterfacable, ITranslateurCardinal)
 public:
  TTranslateurCardinal() : TObjetInterfacable(true) {}
  void Ajouter(Cardinal AAncienne, Cardinal ANouvelle) override;
  // Adds or overwrites.
  void Remplacer(Cardinal AAncienne, Cardinal ANouvelle) { FValeurs[AAncienne] = ANouvelle; }
  Cardinal Translater(Cardinal AAncienne) override;

 private:
  std::map<Cardinal, Cardinal> FValeurs;
};

// Owns its objects (each held by a counted reference); the names of those that run after the
// read are kept in their order of registration.
class TDictionnaireConvertisseurs {
 public:
  // Nil when absent.
  IInterface* Get(const String& ANom) const;
  // Raises EDuplicateKey when the name is taken.
  void AjouterTranslateur(const String& ANom, const TRef<IInterface>& ATranslateur);
  // Registers a new, empty TTranslateurCardinal.
  void AjouterTranslateurCardinal(const String& ANom);
  // Ajouter on the named object when it is a number translator; nothing otherwise.
  void AjouterTranslation(const String& ANom, Cardinal AAncienne, Cardinal ANouvelle);
  // 0 when there is no such object or it is no translator.
  Cardinal Translater(const String& ANom, Cardinal AAncienne) const;
  // Runs each post-read converter still registered, in order; one that raises does not stop the
  // next.
  void TraiterPostLecture();
  // Removes an object (its post-read step then no longer runs).
  void Retirer(const String& ANom) { FObjets.erase(ANom); }

 private:
  std::map<String, TRef<IInterface>> FObjets;
  std::vector<String> FPostLecture;
};

// The stored form of one in-memory table. Owned by its base (never self-destroying); attached
// to its table as the table's persistence while it lives.
class TNetXi : public TCustomNetTable, public virtual IPersistanceXi {
  QV_CLASSE(TNetXi)
  QV_INTERFACES(TCustomNetTable, IPersistanceXi)
 public:
  // ATable may be none. Unless the owner base is a clone without services, the stored table
  // becomes the table's persistence.
  TNetXi(bool ALiberationAutomatique, IInterface* AProprietaire, const String& ANom,
         TXiClientServeur_* ATable = nullptr, TBaseXi* ABaseXi = nullptr);
  ~TNetXi() override;

  TXiClientServeur_* GetTable() const { return FTable; }
  TBaseXi* GetBaseXi() const { return FBaseXi; }
  Integer NombreArticlesLus() const { return FNombreArticles; }
  void SetNombreArticlesLus(Integer ANombre) { FNombreArticles = ANombre; }
  TDictionnaireConvertisseurs* GetConvertisseurs() const { return FConvertisseurs; }
  void SetConvertisseurs(TDictionnaireConvertisseurs* AConvertisseurs) { FConvertisseurs = AConvertisseurs; }
  TypeEnsembleCardinal& IdentsEnvoiPartiel() { return FIdentsEnvoiPartiel; }

  // TCustomNetDonnee
  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void ActiverEnvoiPartiel() override;
  void DesactiverEnvoiPartiel() override;
  void SerialiserContenu(IFormatter* AFormatter, TRef<IErreur>& AErreur) override;
  void DeserialiserContenu(IFormatter* AFormatter, TRef<IErreur>& AErreur) override;
  void ApresDeserialisation(TRef<IErreur>& AErreur) override;
  void GetNomClasse(String& ANom) override;
  Integer GetNombreArticles() override;
  void EtatRetire(Integer ABit) override;

  // IPersistanceXi: the change through CreerArticle, ModifierArticle, SupprimerArticle; a
  // refusal raises.
  Cardinal Creer(void* AEnregistrement) override;
  bool Modifier(Cardinal ANumero, void* AEnregistrement) override;
  bool Supprimer(Cardinal ANumero) override;
  String NomDonnee() override { return GetNom(); }

  virtual bool EstEnregistrementVide(TConteneurParametre* AConteneur);
  virtual void SurArticleNonCree(const void* AXi);
  // Around each change (the transaction layer publishes the table events).
  virtual void AvantModification(Integer AGenre, Cardinal ANumero, const void* AXi);
  virtual void ApresModification(Integer AGenre, Cardinal ANumero);
  virtual void LireEnregistrement(IFormatter* AFormatter, TConteneurParametre* AConteneur);
  virtual void EcrireEnregistrement(IFormatter* AFormatter, TConteneurParametre* AConteneur);
  virtual void LireEnregistrementSpecifique(IFormatter* AFormatter, void* ANet);
  virtual void EcrireEnregistrementSpecifique(IFormatter* AFormatter, const void* ANet);
  // Records the change as a command (after a creation or a modification, before a deletion).
  // Abstract: EAbstractError here.
  virtual void ArticleModifie(Integer AGenre, Cardinal ANumero);
  virtual void GetMessageArticleInexistant(String& ATexte);
  virtual void ListeNumeros(TCardinalDynArray& ANumeros);

  // The changes; each one that succeeds opens the owner base's work session and gives nil. A
  // refusal of the table gives its result (ResultatsNetXi.h), which the IPersistanceXi
  // operations raise: a creation or modification refused by a unique index carries the index's
  // text as key text and is raised as a cancellation; a refused deletion is an error. A creation
  // or a modification that succeeds copies the article, as the hooks left it, back into the record.
  TRef<IResultat> CreerArticle(void* AEnregistrement, Cardinal& ANumero);
  TRef<IResultat> ModifierArticle(Cardinal ANumero, void* AEnregistrement);
  TRef<IResultat> SupprimerArticle(Cardinal ANumero);
  void OuvrirSession();
  // When the article exists, its ident and its stored form in the container; ident 0 otherwise.
  void SerialiserArticle(Cardinal ANumero, Cardinal& AIdent, TConteneurParametre* AConteneur);
  // The same for the table's article AArticle of number ANumero, already found.
  void SerialiserArticleTrouve(const TArticleXi_* AArticle, Cardinal ANumero, Cardinal& AIdent,
                               TConteneurParametre* AConteneur);
  // Replays one change: the container's stored record, the kind, the ident.
  void AppliquerModification(TConteneurParametre* AConteneur, Integer AGenre, Cardinal AIdent,
                             TRef<IErreur>& AErreur);
  // A record parameter of a remote call, in the table's current stored layout. A short text
  // longer than its stored field is refused ("Modification impossible" naming the field, the
  // text's length and the field's room), never cut.
  void LireEnregistrementDepuis(TConteneurParametre* AConteneur, IFormatter* AFormatter);
  void EcrireEnregistrementVers(TConteneurParametre* AConteneur, IFormatter* AFormatter);

 protected:
  void EcrireArticle(IFormatter* AFormatter, Cardinal ANumero, TRef<IErreur>& AErreur);
  // AArticle: the table's temporary record, value-initialised or left by the article before.
  void LireArticle(IFormatter* AFormatter, TRef<IErreur>& AErreur, void* AArticle);
  // The articles of a section (NombreArticlesLus of them) read by the layout's own typed loop,
  // each as LireArticle reads it and its error grouped as RegrouperErreurArticle groups it,
  // into the temporary record AArticle; false, nothing read, for a layout without one (here).
  virtual bool LireArticlesNetTypes(IFormatter* AFormatter, void* AArticle, TRef<IErreur>& AErreur);
  // An article's error (when there is one) under the section's title.
  void RegrouperErreurArticle(const TRef<IErreur>& AElement, TRef<IErreur>& AErreur) {
    if (AElement) RegrouperErreurArticleTitree(AElement, AErreur);
  }
  void RegrouperErreurArticleTitree(const TRef<IErreur>& AElement, TRef<IErreur>& AErreur);
  // LireArticlesNetTypes of a layout TLayout over TNetXiDorType whose stored record goes
  // through the typed routines (QV_DEFINIR_ROUTINES_NET_TYPEES, store/SchemaNet.h, where it
  // is defined): the steps LireArticle reaches through virtual calls (LireEnregistrement, the
  // typed routines, DeplacerEnregistrementNet) made in place, the same ones; false where
  // LireArticle would not take them (a specific record, no typed routines, a formatter
  // without contiguous buffers, a record the plan does not know).
  template <class TLayout>
  bool LireArticlesNetTypesDe(IFormatter* AFormatter, void* AArticle, TRef<IErreur>& AErreur);
  // The error LireEnregistrement raises for an exception that is not a file read error.
  [[noreturn]] static void RelancerEnLectureFichier(const std::exception& AException);
  // The stored record's conversion into the in-memory record, as DeplacerEnregistrementNet
  // (creation flag): true when the stored record was moved into it.
  using TDeplacerNet = bool (*)(TNetXi& ATable, void* ANet, void* AXi, TRef<IErreur>& AErreur);
  // LireArticle once the stored record ANet (the container's) is read and not empty: its
  // conversion by ADeplacer, the ident, the creation and ApresLectureArticle.
  void TerminerLectureArticle(void* ANet, TRef<IErreur>& AErreur, void* AArticle, TDeplacerNet ADeplacer);
  // The article's canary when the format has them; false for an article the writer left
  // unwritten (AErreur says so); raises on a damaged canary.
  bool LireCanariArticle(IFormatter* AFormatter, TRef<IErreur>& AErreur);
  // LireCanariArticle past its common case (a written article's canary in memory): the canary
  // in place at AEnPlace, else read by the formatter.
  [[gnu::noinline]] bool LireCanariArticleRare(IFormatter* AFormatter, const Byte* AEnPlace, TRef<IErreur>& AErreur);
  // A layout registered without an in-memory table whose records are only converted (each record's
  // conversion does its work through the services, nothing is kept) answers true and converts
  // each stored record read in ConvertirSansTable; by default a table-less layout refuses a
  // section holding articles.
  virtual bool ConvertitSansTable() const { return false; }
  virtual void ConvertirSansTable(void* ANet, TRef<IErreur>& AErreur);
  bool AEtatBase(Integer ABit) const;
  // While a stored article is read into the table (a base read, a command replayed while the
  // base loads): the number the article will have once created or replaced, so that a layout's
  // conversion may fill what the stored form does not hold and ApresLectureArticle would
  // otherwise change at once; 0 at any other time.
  Cardinal NumeroArticleLu() const noexcept { return FNumeroArticleLu; }

 private:
  template <class TRefus>
  TRef<IResultat> RefusAvecCle(Integer ACodeCle);
  // One article of a convert-only layout (ConvertirSansTable).
  void LireArticleSansTable(IFormatter* AFormatter, TRef<IErreur>& AErreur);

  TXiClientServeur_* FTable;
  TBaseXi* FBaseXi;
  Integer FNombreArticles = 0;
  TDictionnaireConvertisseurs* FConvertisseurs = nullptr;
  TypeEnsembleCardinal FIdentsEnvoiPartiel;
  bool FPersistanceAttachee = false;
  Cardinal FNumeroArticleLu = 0;
  // The temporary record of the commands replayed while the base is read, kept from one to the
  // next (as the articles of a section share one) and given back when the reading ends; taken
  // by one replay at a time.
  void* FArticleRejeu = nullptr;
  bool FArticleRejeuPris = false;
};

}  // namespace qv
