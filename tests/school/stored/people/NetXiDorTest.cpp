// Older stored layouts: each read from bytes of its layout into the current record through its
// stored table's serialiser and conversion; the field-by-field and raw forms; grid records.
#include "core/serial/SerialisateurParametreRecord.h"
#include "store/NetBaseMonoFichier.h"
#include "school/stored/people/NetXiDorTypesAnciens.h"
#include "store/NetXiDor.h"
#include "tables/Xi.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

#include "tests/support/core/serial/AideSerialisation.h"
#include "tests/support/store/AideStore.h"

namespace qv {
namespace test {
namespace {

// A stored table of an older layout, concrete: its datum steps do nothing.
template <class TTable>
class TTableAncienne : public TTable {
 public:
  // The resolver's answers can be predicted: number = ident + 1000 * (position of the referenced
  // table + 1). Ident 3 in the table at position 0 gives 1003, and ident 4 in the table at
  // position 1 gives 2004. An expected number therefore shows both that the ident was read and
  // that the right table was asked. Ident 99 is reserved for the failure path, so no successful
  // case may use it.
  TTableAncienne() : TTable(false, nullptr, u"ANCIENNE") {
    this->SetResolveurIdent([](TypeReferenceAncienne ATable, Cardinal AIdent, Cardinal& ANumero) {
      if (AIdent == 99) return false;  // no such article
      ANumero = AIdent + 1000 * (static_cast<Cardinal>(ATable) + 1);
      return true;
    });
  }
  void SerialiserEntete(IFormatter*, TRef<IErreur>&) override {}
  void SerialiserContenu(IFormatter*, TRef<IErreur>&) override {}
  void DeserialiserEntete(IFormatter*, TRef<IErreur>&) override {}
  void DeserialiserContenu(IFormatter*, TRef<IErreur>&) override {}
};

// The two option sets differ only in their third flag, which selects the field-by-field form;
// everything else stays equal, so a difference in results comes from the form alone.
const TypeFormatNetXi OptionsBrut{false, true, false, false};
const TypeFormatNetXi OptionsChampParChamp{false, true, true, false};

// The serialiser comes back through an output reference. Callers check that it is set before using
// it, since nothing is tested here.
template <class TTable>
TRef<ISerialisateurParametre> SerialiseurAncien(TTable& ATable, const TypeFormatNetXi& AOptions) {
  TRef<ISerialisateurParametre> Serialisateur;
  ATable.SerialiserEnregistrementNet(AOptions, Serialisateur);
  return Serialisateur;
}

// Reads one stored record from AOctets with the table's serialiser (which must consume every
// byte) and converts it with mode AMode.
template <class TTable>
typename TTable::TypeEnregistrement LireAncien(const TBytes& AOctets, const TypeFormatNetXi& AOptions,
                                               TRef<IErreur>& AErreur, Byte AMode = 0,
                                               typename TTable::TypeEnregistrement AInitial = {}) {
  // The table is kept for the whole function: it supplies the serialiser here and performs the
  // conversion further down.
  auto Table = CreerPossede<TTableAncienne<TTable>>();
  TRef<ISerialisateurParametre> Serialisateur = SerialiseurAncien(*Table, AOptions);
  EXPECT_TRUE(Serialisateur);
  TGestionnaireConteneurs Gestionnaire;
  auto Description = CreerPossede<TInfoParametreServiceInvocable>();
  // The description must know its serialiser before a container is requested for it.
  Description->SetSerialisateur(Serialisateur.get());
  TConteneurParametre* Conteneur = Gestionnaire.GetOrCreate(Description.get());
  const auto Formatter = essai::Lecteur(AOctets);
  Serialisateur->LireValeur(Conteneur, Formatter.get(), false);
  // A layout that is too short would still produce plausible first fields; comparing the final
  // position with the buffer size exposes the unread bytes.
  EXPECT_EQ(essai::Position(*Formatter), static_cast<Int64>(AOctets.size()));
  // The record starts from AInitial rather than blank, so a conversion that writes nothing can be
  // told apart from one that writes default values.
  typename TTable::TypeEnregistrement Enregistrement = AInitial;
  // The conversion reads straight from the container's memory, so the container may be emptied
  // only afterwards. AErreur is not reset by this helper: a caller sharing one variable between
  // reads has to take that into account.
  Table->LireEnregistrementNet(Conteneur->FAdresseValeur, &Enregistrement, AErreur, AMode);
  Serialisateur->ViderConteneur(Conteneur, false);
  return Enregistrement;
}

// Writes a stored record with the serialiser of the layout.
template <class TNet, class F = TBinaryFormatter>
TBytes EcrireAncien(const TNet& AValeur, bool AChampParChamp) {
  // The null pointer only carries the type for overload selection; it is never dereferenced. The
  // same idiom is used wherever type information is requested below.
  const TInfoType* Info = InfoTypeDe(static_cast<TNet*>(nullptr));
  TRef<ISerialisateurParametre> Serialisateur = CreerSerialisateurOuBrut(Info, Info->FTailleStockee, AChampParChamp);
  TGestionnaireConteneurs Gestionnaire;
  auto Description = CreerPossede<TInfoParametreServiceInvocable>();
  Description->SetSerialisateur(Serialisateur.get());
  TConteneurParametre* Conteneur = Gestionnaire.GetOrCreate(Description.get());
  // EcrireValeur takes its input from the container, not from AValeur, so the record has to be
  // copied in first.
  Serialisateur->Copier(&AValeur, Conteneur->FAdresseValeur, false);
  auto Formatter = essai::Ecrivain<F>();
  Serialisateur->EcrireValeur(Conteneur, Formatter.get(), false);
  Serialisateur->ViderConteneur(Conteneur, false);
  return essai::Ecrits(*Formatter);
}

// A short text of width W: length byte, then the characters, then zeros to the width.
TOctets& TexteCourt(TOctets& AOctets, const std::string& ATexte, size_t ALargeur) {
  // With "Paris" and a width of 31 this gives 1 + 5 + 25 = 31 bytes. The text must be at most
  // ALargeur - 1 characters long: the subtraction is unsigned and would wrap to a huge count.
  return AOctets.Octet(static_cast<Byte>(ATexte.size())).Ascii(ATexte).Zeros(ALargeur - 1 - ATexte.size());
}
// A TypeChaineCourteN: 16-bit length, then N UTF-16 units.
TOctets& ChaineCourte(TOctets& AOctets, const std::string& ATexte, size_t ACapacite) {
  // The total is 2 + 2 * ACapacite bytes whatever the text: "Paris" with capacity 30 gives 2 + 10
  // + 50 = 62. The text must not exceed the capacity, because the zero count is unsigned.
  AOctets.Mot(static_cast<Word>(ATexte.size()));
  // The cast to Byte prevents a negative char from being sign-extended into the 16-bit unit. Each
  // char becomes one unit, so the text should be plain ASCII.
  for (char C : ATexte) AOctets.Mot(static_cast<Byte>(C));
  return AOctets.Zeros(2 * (ACapacite - ATexte.size()));
}

// The fixture adds nothing to StoreTest; it gives these tests a common name and the folder
// FDossier used by the base file test.
class NetXiDor : public StoreTest {};

TEST_F(NetXiDor, LayoutsHaveTheirStatedSizes) {
  // The sizes are sums of packed fields. For places: 3 Cardinals and 2 string references of 4
  // bytes make 20; 12 + 62 + 12 make 86 with UTF-16 short strings; 12 + 31 + 9 make 52 with
  // length-byte texts. The two establishment layouts differ by one 4-byte string reference, hence
  // 41 and 45.
  const std::pair<const TInfoType*, Integer> Cas[] = {
      {InfoTypeDe(static_cast<TypeNetLieuVltAvantDorvan*>(nullptr)), 20},
      {InfoTypeDe(static_cast<TypeNetLieuVLTAvant12_0_0*>(nullptr)), 86},
      {InfoTypeDe(static_cast<TypeNetLieuVLTAvant11_0_0*>(nullptr)), 52},
      {InfoTypeDe(static_cast<TypeNetEtablissementBaseAvantKRT1602VLT2000*>(nullptr)), 41},
      {InfoTypeDe(static_cast<TypeNetEtablissementBaseAvantKRT2000*>(nullptr)), 45},
      {InfoTypeDe(static_cast<TypeNetFamilleGeneriqueVLTAvant11_0_0*>(nullptr)), 64},
      {InfoTypeDe(static_cast<TypeNetFamilleGeneriqueVLTAvantDorvan*>(nullptr)), 111},
  };
  for (const auto& [Info, Taille] : Cas) EXPECT_EQ(Info->FTailleStockee, Taille) << StringVersUtf8(Info->FNom);
  const auto* Etablissement = InfoTypeDe(static_cast<TypeNetEtablissementBaseAvantKRT2000*>(nullptr));
  // The 8-byte date sits at offset 9, right after a one-byte Boolean at 8, which shows that no
  // alignment padding is inserted. The last field starts at 41 and ends at the stated size of 45.
  const std::vector<Integer> Decalages = {0, 4, 8, 9, 17, 21, 25, 29, 33, 37, 41};
  ASSERT_EQ(Etablissement->FChamps->size(), Decalages.size());
  for (size_t I = 0; I < Decalages.size(); ++I) EXPECT_EQ((*Etablissement->FChamps)[I].FDecalageStocke, Decalages[I]);

  TRef<ISerialisateurParametre> Serialisateur =
      SerialiseurAncien(*CreerPossede<TTableAncienne<TNetEtablissementBaseAvantKRT2000>>(), OptionsChampParChamp);
  // The cast proves that the field-by-field option yields a record serialiser, whose list of
  // fields can then be inspected. The assertion stops the test before a null pointer is used.
  auto* Record = dynamic_cast<TSerialisateurParametreRecord*>(Serialisateur.get());
  ASSERT_TRUE(Record);
  ASSERT_EQ(Record->Champs().NombreParametres(), 11);
  EXPECT_EQ(Record->Champs().Parametres(0)->FNomComplet, u"TypeNetEtablissementBaseAvantKRT2000.Ident");
  EXPECT_EQ(Record->Champs().Parametres(10)->FNomComplet, u"TypeNetEtablissementBaseAvantKRT2000.CheminExportationSocleEnt");
}

TEST_F(NetXiDor, PlacesAreReadFromEachOlderLayout) {
  TypeLieu Attendu;
  Attendu.Ident = 7;
  Attendu.NumeroDepartement = 1003;  // ident 3 of the departments
  Attendu.NumeroPays = 2004;         // ident 4 of the countries
  Attendu.Libelle = u"Paris";
  Attendu.CodeCommuneInsee = u"75056";
  TRef<IErreur> Erreur;

  // A string in this form is a 4-byte length followed by its characters, so each five-letter text
  // takes 9 bytes. The 30 bytes read here therefore differ from the 20 bytes of the stored record,
  // which holds references.
  TOctets Dorvan;  // field by field, strings in UTF-8: 12 + 9 + 9
  Dorvan.Entier(7).Entier(3).Entier(4).Chaine("Paris").Chaine("75056");
  EXPECT_EQ(Dorvan.Taille(), 30u);
  EXPECT_EQ(LireAncien<TNetLieuVltAvantDorvan>(Dorvan.FOctets, OptionsChampParChamp, Erreur), Attendu);
  EXPECT_FALSE(Erreur);

  TOctets Avant12;
  Avant12.Entier(7).Entier(3).Entier(4);
  // The inner call runs first and returns the same buffer, so the label precedes the commune code:
  // 12 + 62 + 12 = 86 bytes.
  ChaineCourte(ChaineCourte(Avant12, "Paris", 30), "75056", 5);
  ASSERT_EQ(Avant12.Taille(), 86u);
  // This layout holds its texts inline, with no references, so the same bytes must be readable in
  // both forms.
  for (const auto& Options : {OptionsBrut, OptionsChampParChamp})
    EXPECT_EQ(LireAncien<TNetLieuVLTAvant12_0_0>(Avant12.FOctets, Options, Erreur), Attendu);

  TOctets Avant11;
  Avant11.Entier(7).Entier(3).Entier(4);
  TexteCourt(TexteCourt(Avant11, "Paris", 31), "75056", 9);
  ASSERT_EQ(Avant11.Taille(), 52u);
  for (const auto& Options : {OptionsBrut, OptionsChampParChamp})
    EXPECT_EQ(LireAncien<TNetLieuVLTAvant11_0_0>(Avant11.FOctets, Options, Erreur), Attendu);

  // A referenced article that does not exist: number 0 and an error.
  TOctets Orphelin;
  // The two idents test different things. 99 goes to the resolver and fails; 0 means no reference
  // and must stay 0 without an error. Had 0 been resolved, the country would have come out as
  // 2000.
  Orphelin.Entier(7).Entier(99).Entier(0);
  TexteCourt(TexteCourt(Orphelin, "", 31), "", 9);
  const TypeLieu Lu = LireAncien<TNetLieuVLTAvant11_0_0>(Orphelin.FOctets, OptionsBrut, Erreur);
  EXPECT_EQ(Lu.NumeroDepartement, 0u);
  EXPECT_EQ(Lu.NumeroPays, 0u);
  ASSERT_TRUE(Erreur);
  // The message names the referenced table and the missing ident, which is what lets a user find
  // the broken reference.
  EXPECT_EQ(Erreur->GetMessage(), u"Departement : aucun article d'ident 99");
}

TEST_F(NetXiDor, TheFieldByFieldFormOfAPackedLayoutIsItsRawImage) {
  TypeNetLieuVLTAvant11_0_0 Lieu;
  Lieu.Ident = 1;
  Lieu.Libelle.FTexte.Affecter(u"Nantes");
  // The raw image serves as the reference for the field-by-field bytes compared next, so the
  // equality covers content as well as length.
  const TBytes Brut = EcrireAncien(Lieu, false);
  EXPECT_EQ(Brut.size(), 52u);
  EXPECT_EQ(EcrireAncien(Lieu, true), Brut);
  // The sized formatter adds 20 bytes to the 52, which is 4 for each of the five fields. The extra
  // parentheses keep the preprocessor from splitting the macro argument at the comma between
  // template arguments.
  EXPECT_EQ((EcrireAncien<TypeNetLieuVLTAvant11_0_0, TBinaryFormatterWithSize>(Lieu, true).size()), 72u);
  // An empty record still occupies its full width, because unused characters are part of the
  // layout.
  EXPECT_EQ(EcrireAncien(TypeNetLieuVLTAvant12_0_0{}, true).size(), 86u);
}

TEST_F(NetXiDor, EstablishmentsAreReadFromBothOlderLayouts) {
  // These bytes are the whole of the shorter layout and also the beginning of the longer one,
  // which only appends a string.
  TOctets Commun;
  Commun.Entier(12).Entier(1).Octet(1);
  const double Date = 40000.5;
  // The date is appended byte by byte in the host's memory order, the same representation a double
  // has in the record.
  const auto* D = reinterpret_cast<const Byte*>(&Date);
  for (int I = 0; I < 8; ++I) Commun.Octet(D[I]);
  // Each string replaces a 4-byte reference with a 4-byte length plus its characters, so only the
  // character counts 8, 10 and 2 add to the 41 bytes. The final ident 5 resolves to 3005, the
  // establishment table being at position 2 in the resolver's enumeration.
  Commun.Chaine("0750001A").Entier(2011).Entier(3).Chaine("C:\\Veltrac").Chaine("H1").Entier(5);

  TypeEtablissementBase Attendu;
  Attendu.Ident = 12;
  Attendu.Rang = Et_Secondaire;
  Attendu.Sensible = true;
  Attendu.DateFichiersSconet = Date;
  Attendu.NumeroRNESconet = u"0750001A";
  Attendu.AnneeScolaireSconet = 2011;
  Attendu.OrigineConstruction = OC_AUTRE;
  Attendu.CheminExportationVeltrac = u"C:\\Veltrac";
  Attendu.NumeroHebergement = u"H1";
  Attendu.NumeroEtablissement = 3005;
  TRef<IErreur> Erreur;
  // Field by field: the 41 bytes of the layout with each string reference replaced by its form.
  EXPECT_EQ(Commun.Taille(), 41u + 8 + 10 + 2);
  EXPECT_EQ(LireAncien<TNetEtablissementBaseAvantKRT1602VLT2000>(Commun.FOctets, OptionsChampParChamp, Erreur), Attendu);
  EXPECT_FALSE(Erreur);

  // A copy is extended so that Commun keeps the shorter layout for the invalid-value cases below.
  TOctets Krt2000 = Commun;
  Krt2000.Chaine("ENT");
  Attendu.CheminExportationSocleEnt = u"ENT";
  EXPECT_EQ(LireAncien<TNetEtablissementBaseAvantKRT2000>(Krt2000.FOctets, OptionsChampParChamp, Erreur), Attendu);
  EXPECT_FALSE(Erreur);

  // A rank or a building origin outside its enumeration is reported: the record is not loaded.
  for (const size_t LDecalage : {size_t{4}, size_t{25 + 8}}) {  // Rang; OrigineConstruction after the 8 characters of the RNE
    // Every pass starts again from the valid bytes, so exactly one field is wrong at a time.
    TOctets Faux = Commun;
    // Only the low byte of the 4-byte value changes: the rank goes from 1 to 4, the origin from 3
    // to 4.
    Faux.FOctets[LDecalage] = 4;
    LireAncien<TNetEtablissementBaseAvantKRT1602VLT2000>(Faux.FOctets, OptionsChampParChamp, Erreur);
    EXPECT_TRUE(Erreur) << LDecalage;
  }
}

TEST_F(NetXiDor, GenericFamiliesAreReadFromBothOlderLayoutsUnlessModeTwo) {
  TypeFamilleGenerique Attendu;
  Attendu.Ident = 8;
  Attendu.Genre = static_cast<TypeGenreFamilleGenerique>(3);
  Attendu.NumeroProfesseur = 4021;
  Attendu.Libelle = u"Langues";
  TRef<IErreur> Erreur;

  TOctets Avant11;
  // The byte 1 between the ident and the genre exists only in this layout; nothing in Attendu is
  // set from it. The total is 4 + 1 + 1 + 54 + 4 = 64.
  Avant11.Entier(8).Octet(1).Octet(3);
  TexteCourt(Avant11, "Langues", 54).Entier(21);
  ASSERT_EQ(Avant11.Taille(), 64u);
  EXPECT_EQ(LireAncien<TNetFamilleGeneriqueVLTAvant11_0_0>(Avant11.FOctets, OptionsBrut, Erreur), Attendu);

  TOctets Dorvan;
  Dorvan.Entier(8).Octet(3);
  // Without that extra byte the string starts at the odd offset 5, and the total is 4 + 1 + 102 +
  // 4 = 111.
  ChaineCourte(Dorvan, "Langues", 50).Entier(21);
  ASSERT_EQ(Dorvan.Taille(), 111u);
  EXPECT_EQ(LireAncien<TNetFamilleGeneriqueVLTAvantDorvan>(Dorvan.FOctets, OptionsBrut, Erreur), Attendu);
  EXPECT_FALSE(Erreur);

  // Mode 2 reaches the conversion, which then leaves the record alone.
  TypeFamilleGenerique Initial;
  // The label differs from both the empty default and "Langues", so clearing the record and
  // loading it would each be detected.
  Initial.Libelle = u"inchangé";
  EXPECT_EQ(LireAncien<TNetFamilleGeneriqueVLTAvantDorvan>(Dorvan.FOctets, OptionsBrut, Erreur, 2, Initial), Initial);
}

TEST_F(NetXiDor, FormatFlagsFollowTheOriginProductAndVersion) {
  struct TCas {
    TypeProduitQuorvale FProduit;
    std::vector<Byte> FVersion;
    bool FCanaris, FChampParChamp, FVides;
  };
  const TCas Cas[] = {
      {PQV_VELTRAC, {10, 5}, false, false, true}, {PQV_VELTRAC, {11, 0, 0}, true, true, true},
      {PQV_VELTRAC, {11}, true, true, true},      {PQV_VELTRAC, {12, 0}, true, true, false},
      {PQV_KRT, {15, 2, 0}, false, true, true},    {PQV_KRT, {16, 0, 0}, true, true, false},
      {PQV_ZQ, {8, 0, 1}, false, true, false},     {PQV_ZQ, {7, 9}, false, false, true},
      {PQV_DORVAN, {5}, true, true, false},        {PQV_NONASSIGNE, {5}, true, true, false},
      // The bounds: a version cut to three numbers for the thresholds, the whole one against
      // the one-number version (12 is not below 12, 12.0 is above it).
      {PQV_VELTRAC, {}, false, false, true},       {PQV_VELTRAC, {10, 255, 255}, false, false, true},
      {PQV_VELTRAC, {11, 255, 255, 255}, true, true, true}, {PQV_VELTRAC, {12}, true, true, false},
      {PQV_ZQ, {8, 0, 2}, true, true, false},      {PQV_ZQ, {8, 0, 1, 9}, false, true, false},
      {PQV_ZQ, {7, 255, 255, 1}, false, false, true}, {PQV_KRT, {15, 255}, false, true, true},
      {PQV_KRT, {16}, true, true, false},
  };
  for (const TCas& C : Cas) {
    // The trace names the product and version, since a failed expectation does not stop the loop
    // and the flags alone would not identify the row.
    SCOPED_TRACE(std::to_string(C.FProduit) + " " + StringVersUtf8(VersionEnChaine(CreerVersion(C.FVersion), u".")));
    const TypeFormatNetXi F = FormatEnregistrementProduit(C.FProduit, CreerVersion(C.FVersion));
    EXPECT_FALSE(F.EnregistrementSpecifique);
    EXPECT_EQ(F.Canaris, C.FCanaris);
    EXPECT_EQ(F.ChampParChamp, C.FChampParChamp);
    EXPECT_EQ(F.EnregistrementsVides, C.FVides);
  }
}

// A converter whose post-read step runs the given action.
class TApresLecture : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
  QV_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
 public:
  explicit TApresLecture(std::function<void()> AAction) : TObjetInterfacable(true), FAction(std::move(AAction)) {}
  void TraiterPostLecture() override { FAction(); }

 private:
  std::function<void()> FAction;
};

TEST_F(NetXiDor, TheConverterDictionaryTranslatesNumbersAndRunsPostReadStepsInOrder) {
  TDictionnaireConvertisseurs D;
  D.AjouterTranslateurCardinal(u"Agents");
  D.AjouterTranslation(u"Agents", 5, 50);
  EXPECT_THROW(D.AjouterTranslation(u"Agents", 5, 51), EDuplicateKey);
  EXPECT_THROW(D.AjouterTranslateurCardinal(u"Agents"), EDuplicateKey);
  // An unknown number, the number 0 and an unknown translator name all give 0 instead of throwing,
  // so a caller cannot distinguish them from the result.
  const std::tuple<const char16_t*, Cardinal, Cardinal> Cas[] = {
      {u"Agents", 5, 50}, {u"Agents", 6, 0}, {u"Agents", 0, 0}, {u"Inconnu", 5, 0}};
  for (const auto& [Nom, Ancienne, Nouvelle] : Cas) EXPECT_EQ(D.Translater(Nom, Ancienne), Nouvelle);

  std::vector<std::string> Journal;
  // Name and flag are captured by copy because the action runs long after this lambda has
  // returned; only Journal, which outlives the dictionary's use, is captured by reference.
  const auto Etape = [&](std::string ANom, bool ALeve = false) {
    return TRef<IInterface>(static_cast<IConvertisseurPostLecture*>(Construire<TApresLecture>([&Journal, ANom, ALeve] {
      Journal.push_back(ANom);
      if (ALeve) throw EExceptionNet(u"échec");
    })));
  };
  // B is added before A and throws, so the expected journal B, A checks two rules: steps run in
  // insertion order rather than by name, and a failing step does not prevent the next one.
  D.AjouterTranslateur(u"B", Etape("B", true));
  D.AjouterTranslateur(u"A", Etape("A"));
  D.AjouterTranslateur(u"Retire", Etape("Retire"));
  D.Retirer(u"Retire");
  // No translator: nothing added, nothing translated.
  D.AjouterTranslation(u"A", 1, 2);
  EXPECT_EQ(D.Translater(u"A", 1), 0u);
  D.TraiterPostLecture();
  EXPECT_EQ(Journal, (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(D.Get(u"Retire"), nullptr);
}

// A base of one places table, whose stored form is the older layout of this product's bases
// before 20 and, from 20, the in-memory record itself.
class TXiLieuxEssai : public TXiClientServeur<TypeLieu> {
  QV_CLASSE(TXiLieuxEssai)
};
QV_DEFINIR_CLASSE(TXiLieuxEssai, TXiClientServeur<TypeLieu>)

class TBaseLieux : public TBaseXi {
 public:
  using TBaseXi::TBaseXi;
  // The base takes ownership of the table; FLieux is only a typed pointer to it and is valid as
  // long as the base lives.
  void CreerTables() override { FLieux = AjouterTable(std::make_unique<TXiLieuxEssai>()); }
  TXiLieuxEssai* FLieux = nullptr;
};

using TNetLieuxCourant = TNetXiDorType<TypeLieu, TypeLieu, TNetXiMonoFichier>;

class TNetBaseLieux : public TNetBaseMonoFichier {
 public:
  explicit TNetBaseLieux(TBaseLieux* ABase)
      : TNetBaseMonoFichier(0, &TFichierParametresEssai::Fabriquer, nullptr, nullptr,
                            TClasseFormatterBinaire::DeBinaryFormatter(), 0, ABase) {}
  TypeVersion GetVersionProgramme() override { return CreerVersion({21, 0, 0, 15}, u"VELTRAC"); }
  void InstancierNetDonnees() override {
    // The cast is valid because the constructor accepts only a TBaseLieux.
    TXiLieuxEssai* Lieux = static_cast<TBaseLieux*>(GetBaseXi())->FLieux;
    // The version in force decides the layout: 19 takes the older table, 20 and above the current
    // one. Both branches register the same name, so a section of the file finds its table
    // whichever layout applies.
    if (VersionInferieure(GetVersion(), CreerVersion({20}))) {
      auto* Ancienne = InstancierTable<TNetLieuVltAvantDorvan>(Lieux, {}, u"LIEUVLTAVANTDORVAN");
      // The dictionary may be absent, and adding a name twice throws EDuplicateKey; the lookup
      // therefore comes before the insertion.
      if (TDictionnaireConvertisseurs* C = Ancienne->GetConvertisseurs(); C && !C->Get(u"Lieux"))
        C->AjouterTranslateur(u"Lieux", TRef<IInterface>(static_cast<IConvertisseurPostLecture*>(
                                            Construire<TApresLecture>([this, Lieux] {
                                              FLieuxApresLecture = Lieux->NombreArticles();
                                              FEnLecture = AEtat(EB_Lecture);
                                            }))));
      // Offsets of 100 and 200 replace the thousands used by the other tests: department 3 becomes
      // 103 and country 4 becomes 204.
      Ancienne->SetResolveurIdent([](TypeReferenceAncienne ATable, Cardinal AIdent, Cardinal& ANumero) {
        ANumero = AIdent + (ATable == TypeReferenceAncienne::Pays ? 200 : 100);
        return true;
      });
    } else {
      InstancierTable<TNetLieuxCourant>(Lieux, {}, u"LIEUVLTAVANTDORVAN");
    }
  }
  Integer VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                          const TypeVersion& AVersion) override {
    // A non-zero verdict of the base class is kept as it is; only an undecided 0 for code 1 is
    // turned into 1.
    const Integer Verdict = TNetBaseMonoFichier::VerifierLisible(ACode, AClasse, AErreur, AVersion);
    return Verdict == 0 && ACode == 1 ? 1 : Verdict;
  }
  // -1 means that the post-read step never ran, which 0 could not express, since it would also be
  // the count of an empty table.
  Integer FLieuxApresLecture = -1;
  bool FEnLecture = false;
};

// Declaration order matters: FNet holds a pointer to the base in FXi, and members are destroyed in
// reverse order, so FNet goes first. The formatter list is set in the constructor, before any file
// is opened.
struct TPaireLieux {
  std::unique_ptr<TBaseLieux> FXi = TBaseXi::Creer<TBaseLieux>(0);
  std::unique_ptr<TNetBaseLieux> FNet;
  TPaireLieux() {
    FNet.reset(Construire<TNetBaseLieux>(FXi.get()));
    FNet->SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeFormattersEssai>()));
  }
  std::vector<TypeLieu> Lieux() const {
    std::vector<TypeLieu> R;
    // Walking the articles by ident gives a fixed order, so the result can be compared directly
    // with a list written in ident order.
    for (Cardinal N : FXi->FLieux->ListeNumerosParIdent()) {
      TypeLieu L;
      FXi->FLieux->LireArticle(N, &L);
      R.push_back(L);
    }
    return R;
  }
};

// A base file of version 19 holding the places in their older layout opens: the articles land
// converted in the in-memory table, the base is then in the program's version with the current
// layout, and it is written and read again as such.
TEST_F(NetXiDor, ABaseFileInAnOlderLayoutOpensWithItsArticlesConverted) {
  TOctets Corps;
  Corps.Entier(9).Entier(2);  // ident counter, count
  // Each article is preceded by its canary and written field by field, with empty records left
  // out, which matches the flags expected above for Veltrac 12.
  Corps.Entier(CanariArticle).Entier(7).Entier(3).Entier(4).Chaine("Paris").Chaine("75056");
  Corps.Entier(CanariArticle).Entier(9).Entier(0).Entier(0).Chaine("Nantes").Chaine("44109");
  TOctets Fichier;
  // The product name fills a fixed slot of 256 bytes: 1 for the length, 7 characters and 248
  // zeros. A name of another length needs its padding adjusted.
  Fichier.Mot(2896).Octet(1).Octet(1).Octet(7).Ascii("VELTRAC").Zeros(248);
  Fichier.Entier(19).Entier(0).Entier(0).Entier(0);
  // 38 is the length byte of the identifier text that follows, so the two must change together.
  Fichier.Entier(1).Octet(38).Ascii(StringVersUtf8(IdentifiantEssai)).Zeros(1);
  Fichier.Chaine("PARAM").Section(TOctets().Chaine("Hoche").Entier(2011));
  Fichier.Chaine("DATA").Chaine("LIEUVLTAVANTDORVAN").Chaine("TXiLieuxEssai").Section(Corps);
  const String Nom = FDossier.Fichier("lieux.vlt");
  EcrireOctetsFichier(Nom, Fichier.FOctets);

  TypeLieu Paris;
  Paris.Ident = 7;
  Paris.NumeroDepartement = 103;
  Paris.NumeroPays = 204;
  Paris.Libelle = u"Paris";
  Paris.CodeCommuneInsee = u"75056";
  TypeLieu Nantes;
  Nantes.Ident = 9;
  Nantes.Libelle = u"Nantes";
  Nantes.CodeCommuneInsee = u"44109";
  const std::vector<TypeLieu> Attendus = {Paris, Nantes};
  {
    // The inner block destroys this pair before the file is opened again, so the second reading
    // can rely only on what was saved.
    TPaireLieux Base;
    TRef<IErreur> Erreur;
    // Read-write access is needed because the same base is saved further down.
    Base.FNet->Ouvrir(Nom, {GOF_LectureEcriture}, Erreur);
    ASSERT_TRUE(Base.FNet->EstChargee());
    EXPECT_EQ(Base.FNet->GetVersionOrigine().Numeros, (std::vector<Byte>{19, 0, 0, 0}));
    EXPECT_EQ(Base.Lieux(), Attendus);
    EXPECT_EQ(Base.FXi->FLieux->CompteurIdent(), 9u);
    EXPECT_NE(dynamic_cast<TNetLieuxCourant*>(Base.FNet->TrouverNetXi(u"LIEUVLTAVANTDORVAN")), nullptr);
    // The conversion's post-read step ran once every table was read, and its dictionary is gone.
    EXPECT_EQ(Base.FNet->FLieuxApresLecture, 2);
    EXPECT_TRUE(Base.FNet->FEnLecture);
    EXPECT_EQ(Base.FNet->GetConvertisseurs(), nullptr);
    Base.FNet->Enregistrer(0, 0, Erreur, nullptr, 0, nullptr);
    ASSERT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  }
  // A fresh pair starts with an empty in-memory table: the articles compared below can only come
  // from the file.
  TPaireLieux Relue;
  TRef<IErreur> Erreur;
  Relue.FNet->Ouvrir(Nom, {GOF_LectureSeule}, Erreur);
  ASSERT_TRUE(Relue.FNet->EstChargee());
  EXPECT_EQ(VersionEnChaine(Relue.FNet->GetVersionOrigine(), u"."), u"21.0.0.15");
  EXPECT_EQ(Relue.FNet->FLieuxApresLecture, -1) << "a base in the program's version converts nothing";
  EXPECT_EQ(Relue.Lieux(), Attendus);

  // The older layout is never written: an article cannot be turned back into it.
  auto Ancienne = CreerPossede<TTableAncienne<TNetLieuVltAvantDorvan>>();
  TGestionnaireConteneurs Gestionnaire;
  std::unique_ptr<TConteneurParametre> Conteneur = Ancienne->CreerConteneur(Gestionnaire);
  TRef<IErreur> Conversion;
  EXPECT_THROW(Ancienne->PreparerEnregistrementNet(&Paris, Conteneur.get(), Conversion, 1, 1), EAbstractError);
  // The failed conversion leaves the container with its caller, so it is emptied here while its
  // serialiser and owner still exist.
  Ancienne->Serialiseur()->ViderConteneur(Conteneur.get(), true);
}

TEST_F(NetXiDor, CopyingAGridRecordGivesThatRecordAndLeavesTheSourceUnchanged) {
  auto Grille = CreerPossede<TParametresGrille>();
  Grille->InitialiserValeurs();
  TypeParametresGrille Valeur;
  // Every service gets its own values, Debut 1 to 4 and cells 100 to 103, so copying the wrong one
  // would be noticed.
  for (Integer I = 0; I < 4; ++I) {
    Valeur.ServicesDemiPension[static_cast<size_t>(I)].Debut = static_cast<Cardinal>(I + 1);
    Valeur.ServicesDemiPension[static_cast<size_t>(I)].Remplissage[static_cast<TypeSemaineGrille>(52)][static_cast<TypeJourGrille>(6)] =
        static_cast<Cardinal>(100 + I);
  }
  // Only the last service is active, which makes the flag part of what distinguishes it from the
  // other three.
  Valeur.ServicesDemiPension[3].Actif = true;
  Grille->SetParametresGrille(Valeur);

  TypeServiceDemiPension Copie;
  // Index 3 is the highest valid one and must yield the cell 100 + 3 = 103; index 4 is the first
  // to be refused.
  Grille->CopierGrille(3, Copie);
  EXPECT_EQ(Copie, Valeur.ServicesDemiPension[3]);
  EXPECT_EQ(Copie.Remplissage[static_cast<TypeSemaineGrille>(52)][static_cast<TypeJourGrille>(6)], 103u);
  EXPECT_EQ(Grille->GetParametresGrille(), Valeur);
  EXPECT_THROW(Grille->CopierGrille(4, Copie), ERangeError);
  // The record's stored layout: 2 Booleans, 2 Cardinals, then four grids of 3 + 364 Cardinals
  // and a Boolean each, aligned.
  EXPECT_EQ(InfoTypeDe(static_cast<TypeServiceDemiPension*>(nullptr))->FTailleStockee, (3 + 364 + 1) * 4);
  // The two Booleans are padded to 4 bytes and the two Cardinals take 8, giving 12. Each grid
  // takes 368 * 4 = 1472 bytes, its Boolean padded to 4, so the whole is 12 + 5888 = 5900.
  EXPECT_EQ(InfoTypeDe(static_cast<TypeParametresGrille*>(nullptr))->FTailleStockee, 12 + 4 * (3 + 364 + 1) * 4);
}

}  // namespace
}  // namespace test
}  // namespace qv
