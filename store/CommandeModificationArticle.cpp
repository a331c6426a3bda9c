#include "store/CommandeModificationArticle.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <typeinfo>
#include <vector>

#include "core/base/ConversionMemorisee.h"
#include "core/base/OctetsLE.h"
#include "core/base/Unicode.h"
#include "core/objets/Instanciateur.h"
#include "store/MasquesPourClients.h"
#include "store/NetXi.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_ASAN_COMMANDES 1
#endif
#endif
#if !defined(QV_ASAN_COMMANDES) && defined(__SANITIZE_ADDRESS__)
#define QV_ASAN_COMMANDES 1
#endif
#ifndef QV_ASAN_COMMANDES
#define QV_ASAN_COMMANDES 0
#endif
#if QV_ASAN_COMMANDES
#include <sanitizer/asan_interface.h>
#endif

namespace qv {

QV_DEFINIR_CLASSE(TCommandeModificationArticle, TCommandeModification)

namespace {

constexpr TGUID GuidAliasMA = GUID("{51FE3DCF-49BA-482C-843B-55AB0950D83A}");

// The formatter that encodes the article of every command built on a thread, pointed at the
// command's bytes while it writes them: it is built once, and its string buffer serves each
// command. A command built while another is being encoded (by a table's routine) takes a
// formatter of its own, as do the threads whose formatter is already destroyed.
class TFormatterCommandes final : public TBinaryFormatter {
 public:
  explicit TFormatterCommandes(TStream* AFlux) : TBinaryFormatter(&TEncoding::UTF8(), true, AFlux, false) {}
  ~TFormatterCommandes() override { GFormatterCommandesFini = true; }

  // The command's bytes go to a fresh memory stream: each transfer is copied into this
  // formatter's buffer, kept from command to command, and the buffer is written to the stream
  // in one write when the stream is handed over (GetFlux) or at the end of the borrow; from its
  // hand-over on, the stream's own Write is called, without the two dispatches of the general
  // path. Either way the stream ends with the bytes written, in their order, and its position
  // after them.
  Integer EcrireTampon(const void* ATampon, Integer ANombre) override {
    return TFormatterCommandes::EcrireBrut(ATampon, ANombre);
  }
  Integer EcrireBrut(const void* ATampon, Integer ANombre) override {
    if (ANombre <= 0) return 0;
    if (FDirect) [[likely]] {
      const size_t Fin = FEcrits + static_cast<size_t>(ANombre);
      if (Fin > FTampon.size()) [[unlikely]]
        FTampon.resize(std::max(Fin, 2 * FTampon.size()));
      std::memcpy(FTampon.data() + FEcrits, ATampon, static_cast<size_t>(ANombre));
      FEcrits = Fin;
      return ANombre;
    }
    if (FOctets->TMemoryStream::Write(ATampon, ANombre) != ANombre) return EchecEcriture();
    return ANombre;
  }
  TStream* GetFlux() override {
    Rendre();
    return FFlux;
  }
  // A short ASCII text (most of a record's texts) is its own UTF-8: its count and its units
  // narrowed go in one write, as the general path writes them; any other text is converted
  // (EcrireChaineUtf8).
  Integer EcrireChaine(StringView AValeur) override {
    const size_t N = AValeur.size();
    if (N > CTexteCourt) return EcrireChaineUtf8(AValeur);
    Byte Bloc[4 + CTexteCourt];
    for (size_t I = 0; I < N; ++I) {
      if (AValeur[I] >= 0x80) return EcrireChaineUtf8(AValeur);
      Bloc[4 + I] = static_cast<Byte>(AValeur[I]);
    }
    const auto Taille = static_cast<Integer>(N);
    std::memcpy(Bloc, &Taille, 4);
    return EcrireBrut(Bloc, 4 + Taille) < 0 ? -1 : 4 + Taille;
  }

  // A longer or a non-ASCII text (a lesson's content, an accented title), while the bytes go to
  // the buffer: its UTF-8, converted as the general path converts it, then its count and those
  // bytes copied into the buffer, where the general path's writes would put them. A text too
  // long to be held so, or one written after the stream was handed over, takes the general path.
  Integer EcrireChaineUtf8(StringView AValeur) {
    if (!FDirect || AValeur.size() > CTexteLongDirect || GetEncodage() != &TEncoding::UTF8())
      return TBinaryFormatter::EcrireChaine(AValeur);
    StringVersUtf8(AValeur, FUtf8);
    const size_t Taille = FUtf8.size();
    const size_t Fin = FEcrits + 4 + Taille;
    if (Fin > FTampon.size()) FTampon.resize(std::max(Fin, 2 * FTampon.size()));
    const auto Compte = static_cast<Integer>(Taille);
    std::memcpy(FTampon.data() + FEcrits, &Compte, 4);
    std::memcpy(FTampon.data() + FEcrits + 4, FUtf8.data(), Taille);
    FEcrits = Fin;
    return 4 + Compte;
  }

  // The thread's formatter pointed at AFlux until the end of the scope; nil when it is in use.
  // An empty stream gets its bytes through the buffer.
  class TEmprunt {
   public:
    explicit TEmprunt(TMemoryStream& AFlux) {
      if (GFormatterCommandesFini) return;
      thread_local TFormatterCommandes LFormatter(&AFlux);
      if (LFormatter.FOccupe) return;
      LFormatter.FOccupe = true;
      LFormatter.FFlux = &AFlux;
      LFormatter.FOctets = &AFlux;
      LFormatter.FDirect = AFlux.Octets().empty() && AFlux.PositionEnMemoire() == 0;
      LFormatter.FEcrits = 0;
      FFormatter = &LFormatter;
    }
    // The bytes written given to the stream (the end of the encoding; a borrow ended by an
    // exception leaves them, with the command that fails).
    void Rendre() const {
      if (FFormatter) FFormatter->Rendre();
    }
    ~TEmprunt() {
      if (!FFormatter) return;
      FFormatter->FDirect = false;
      // A buffer grown for a large record (a photo, a document) is not kept for the thread's
      // next commands: it grows again from empty.
      if (FFormatter->FTampon.size() > CTamponGarde) std::vector<Byte>().swap(FFormatter->FTampon);
      if (FFormatter->FUtf8.capacity() > CTamponGarde) std::string().swap(FFormatter->FUtf8);
      FFormatter->FFlux = nullptr;
      FFormatter->FOctets = nullptr;
      if (FFormatter->FContexte) FFormatter->FContexte.Vider();
      FFormatter->FOccupe = false;
    }
    TEmprunt(const TEmprunt&) = delete;
    TEmprunt& operator=(const TEmprunt&) = delete;
    TFormatterCommandes* Formatter() const noexcept { return FFormatter; }
    // The bytes written while they are still in the buffer (the stream never handed over); nil
    // once given to the stream.
    const Byte* OctetsTampon() const noexcept {
      return FFormatter && FFormatter->FDirect ? FFormatter->FTampon.data() : nullptr;
    }
    size_t NombreTampon() const noexcept { return FFormatter ? FFormatter->FEcrits : 0; }

   private:
    TFormatterCommandes* FFormatter = nullptr;
  };

 private:
  // The buffer's bytes written to the stream, whose room is made for them at once.
  void Rendre() {
    if (!FDirect) return;
    FDirect = false;
    if (FEcrits == 0) return;
    FOctets->Reserver(FEcrits);
    FOctets->TMemoryStream::Write(FTampon.data(), static_cast<Int64>(FEcrits));
  }

  static constexpr size_t CTexteCourt = 252;
  // The longest text converted straight into the buffer (1 Mi units).
  static constexpr size_t CTexteLongDirect = size_t{1} << 20;
  static constexpr size_t CTamponGarde = 64 * 1024;
  static inline thread_local bool GFormatterCommandesFini = false;
  TMemoryStream* FOctets = nullptr;
  bool FOccupe = false;
  // Whether the bytes go to the buffer, and how many it holds.
  bool FDirect = false;
  size_t FEcrits = 0;
  std::vector<Byte> FTampon = std::vector<Byte>(1024);
  // A long text's UTF-8, kept from command to command.
  std::string FUtf8;
};

// Article ANumero of ANetXi encoded as a change's command holds it: through the thread's command
// formatter when the borrow got it (its bytes then wait in its buffer, or in AOctets once handed
// over), else through a formatter of its own onto AOctets, whose room is made for the record's
// stored size and the article's header at once rather than grown write after write. Whether the
// article was written.
bool EncoderArticle(TNetXi* ANetXi, Cardinal ANumero, TMemoryStream& AOctets,
                    const TFormatterCommandes::TEmprunt& AEmprunt) {
  if (AEmprunt.Formatter()) return TArticleNetXiSerialise::EcrireArticle(ANetXi, ANumero, AEmprunt.Formatter());
  if (const Integer Taille = ANetXi ? ANetXi->TailleEnregistrementNet() : 0; Taille > 0 && Taille < (1 << 16))
    AOctets.Reserver(static_cast<size_t>(Taille) + 32);
  TBinaryFormatter Formatter(&TEncoding::UTF8(), true, &AOctets, false);
  return TArticleNetXiSerialise::EcrireArticle(ANetXi, ANumero, &Formatter);
}

// The commands of changes freed on a thread and kept whole for the next changes made there: a
// commit's commands are freed together, and the next commit's changes take them in place of new
// ones. By the room their block holds after the object, in steps of 64 bytes (a command serves a
// record that fits there), up to 2 KiB; at most 8 MiB held. The commands hold nothing counted
// while they are kept (their interlocutor let go); those still kept when the thread ends are
// freed then.
// A kept command is out of bounds for the sanitizer, its room with it, until it serves again.
struct TCommandesGardees {
  static constexpr size_t CPas = 64;
  static constexpr size_t CClasses = 32;
  static constexpr size_t COctetsGardes = 8u << 20;
  struct TGardee {
    TCommandeModificationArticle* Commande;
    // The bytes its block holds after it (read here: the command itself is not touched while kept).
    size_t Place;
  };
  std::array<std::vector<TGardee>, CClasses + 1> FLibres;
  size_t FOctets = 0;
  ~TCommandesGardees();

  static void Masquer([[maybe_unused]] const TGardee& AGardee) {
#if QV_ASAN_COMMANDES
    __asan_poison_memory_region(AGardee.Commande, sizeof(TCommandeModificationArticle) + AGardee.Place);
#endif
  }
  static void Demasquer([[maybe_unused]] const TGardee& AGardee) {
#if QV_ASAN_COMMANDES
    __asan_unpoison_memory_region(AGardee.Commande, sizeof(TCommandeModificationArticle) + AGardee.Place);
#endif
  }
};

thread_local bool GCommandesGardeesFinies = false;
thread_local TCommandesGardees GCommandesGardees;

TCommandesGardees::~TCommandesGardees() {
  GCommandesGardeesFinies = true;
  for (std::vector<TGardee>& Libres : FLibres)
    for (const TGardee& Gardee : Libres) {
      Demasquer(Gardee);
      Gardee.Commande->Liberer();
    }
}

}  // namespace

TCommandeModificationArticle::TCommandeModificationArticle(bool ALiberationAutomatique)
    : TCommandeModification(ALiberationAutomatique) {}

TCommandeModificationArticle::TCommandeModificationArticle(bool ALiberationAutomatique, TNetXi* ANetXi, Integer AGenre,
                                                           Cardinal ANumero)
    : TCommandeModification(ALiberationAutomatique, ANetXi), FGenre(static_cast<Byte>(AGenre & 127)) {
  // The article is encoded once, now, in the encoding of base files and frames: the append to
  // the file and the notification of every client write these very bytes. No snapshot object
  // is built unless the command's ident or record is asked for.
  TMemoryStream& Octets = FOctets.emplace();
  bool Ecrit;
  {
    const TFormatterCommandes::TEmprunt Emprunt(Octets);
    Ecrit = EncoderArticle(ANetXi, ANumero, Octets, Emprunt);
    Emprunt.Rendre();
  }
  if (!Ecrit) {
    // No such article: ident 0 and an empty record, as a snapshot of nothing.
    FOctets.reset();
    FSnapshot = CreerPossede<TArticleNetXiSerialise>(false, ANetXi, ANumero);
    return;
  }
  FEncodageOctets = &TEncoding::UTF8();
  FOctetsPropres = true;
}

TCommandeModificationArticle::TCommandeModificationArticle(TNetXi* ANetXi, Integer AGenre, Cardinal ANumero,
                                                           const Byte* AOctets, size_t ATaille)
    : TCommandeModification(false, ANetXi), FGenre(static_cast<Byte>(AGenre & 127)) {
  if (!AOctets) {
    FSnapshot = CreerPossede<TArticleNetXiSerialise>(false, ANetXi, ANumero);
    return;
  }
  FOctetsBloc = AOctets;
  FTailleBloc = ATaille;
  FEncodageOctets = &TEncoding::UTF8();
  FOctetsPropres = true;
}

TCommandeModificationArticle* TCommandeModificationArticle::ConstruireChangement(TNetXi* ANetXi, Integer AGenre,
                                                                                 Cardinal ANumero) {
  // The article is encoded as the constructor encodes it, before the command exists: the block
  // is then made to the size of the bytes, the command's object followed by them.
  void* Bloc = nullptr;
  size_t Taille = 0;
  Byte ClasseBloc = 0;
  bool Ecrit;
  {
    TMemoryStream Octets;
    const TFormatterCommandes::TEmprunt Emprunt(Octets);
    Ecrit = EncoderArticle(ANetXi, ANumero, Octets, Emprunt);
    // Either still in the formatter's buffer, or given to the stream when it was handed over.
    const Byte* Source = Emprunt.OctetsTampon();
    Taille = Source ? Emprunt.NombreTampon() : Octets.Octets().size();
    if (!Source) Source = Octets.Memory();
    if (Ecrit)
      if (TCommandeModificationArticle* Gardee = CommandeGardee(ANetXi, Taille)) {
        if (Taille > 0) std::memcpy(Gardee->OctetsDuBloc(), Source, Taille);
        try {
          Gardee->Reprendre(AGenre, Taille);
        } catch (...) {
          Gardee->Liberer();
          throw;
        }
        return Gardee;
      }
    // A commit's commands are freed together: their blocks serve the next commit's.
    Bloc = AllouerBlocReutilisable(sizeof(TCommandeModificationArticle) + (Ecrit ? Taille : 0), ClasseBloc);
    if (Ecrit && Taille > 0) std::memcpy(static_cast<Byte*>(Bloc) + sizeof(TCommandeModificationArticle), Source, Taille);
  }
  TCommandeModificationArticle* Commande;
  try {
    Commande = ::new (Bloc) TCommandeModificationArticle(
        ANetXi, AGenre, ANumero, Ecrit ? static_cast<const Byte*>(Bloc) + sizeof(TCommandeModificationArticle) : nullptr,
        Taille);
  } catch (...) {
    LibererBlocReutilisable(Bloc, ClasseBloc);
    throw;
  }
  Commande->MarquerBlocReutilisable(ClasseBloc);
  // As Construire: a failing after-construction step frees the command (its block with it).
  try {
    Commande->ApresConstruction();
  } catch (...) {
    Commande->DetruireNonConstruit();
    throw;
  }
  if (Ecrit) {
    Commande->FPlaceBloc = Taille;
    Commande->FGardable = true;
  }
  return Commande;
}

TCommandeModificationArticle* TCommandeModificationArticle::CommandeGardee(TNetXi* ANetXi, size_t ATaille) noexcept {
  if (GCommandesGardeesFinies) return nullptr;
  TCommandesGardees& Gardees = GCommandesGardees;
  if (Gardees.FOctets == 0) return nullptr;
  // The class whose rooms may hold ATaille bytes, then the next few (whose rooms all hold them).
  const size_t Premiere = ATaille / TCommandesGardees::CPas;
  for (size_t Classe = Premiere; Classe <= TCommandesGardees::CClasses && Classe <= Premiere + 4; ++Classe) {
    std::vector<TCommandesGardees::TGardee>& Libres = Gardees.FLibres[Classe];
    if (Libres.empty() || Libres.back().Place < ATaille) continue;
    const TCommandesGardees::TGardee Gardee = Libres.back();
    Libres.pop_back();
    Gardees.FOctets -= sizeof(TCommandeModificationArticle) + Gardee.Place;
    TCommandesGardees::Demasquer(Gardee);
    Gardee.Commande->SetNetDonneeReprise(ANetXi);
    return Gardee.Commande;
  }
  return nullptr;
}

void TCommandeModificationArticle::Reprendre(Integer AGenre, size_t ATaille) {
  // What the constructor of a change sets; the block and the rest are as it left them
  // (GarderPourUnChangement kept only such a command), the datum set by CommandeGardee.
  TransfererAuThreadCourant();
  FGenre = static_cast<Byte>(AGenre & 127);
  FOctetsBloc = OctetsDuBloc();
  FTailleBloc = ATaille;
  FEncodageOctets = &TEncoding::UTF8();
  FOctetsPropres = true;
  FFormatLu = nullptr;
  SetInterlocuteur(InterlocuteurProgrammes());
  FGardable = true;
}

bool TCommandeModificationArticle::GarderPourUnChangement(TCommandeModification* ACommande) noexcept {
  if (!ACommande || GCommandesGardeesFinies || typeid(*ACommande) != typeid(TCommandeModificationArticle)) return false;
  auto* Commande = static_cast<TCommandeModificationArticle*>(ACommande);
  TCommandesGardees& Gardees = GCommandesGardees;
  const size_t Classe = Commande->FPlaceBloc / TCommandesGardees::CPas;
  const size_t Octets = sizeof(TCommandeModificationArticle) + Commande->FPlaceBloc;
  if (Classe > TCommandesGardees::CClasses || Gardees.FOctets + Octets > TCommandesGardees::COctetsGardes) return false;
  // Still as ConstruireChangement made it, and held by nobody.
  if (!Commande->FGardable || !Commande->FOctetsBloc || Commande->FTailleBloc > Commande->FPlaceBloc ||
      Commande->FSnapshot || Commande->FOctets || Commande->FLecteurOctets || !Commande->FOctetsPropres ||
      !Commande->GetNetDonnee())
    return false;
  if (Commande->CompteReferences() != 0 || Commande->Conteneur() || !Commande->EstConstruit() ||
      Commande->EstEnDestruction() || Commande->LiberationAutomatique() || Commande->GetExpediteur() != 0 ||
      Commande->GetSynchrone() || Commande->GetRequeteSynchrone())
    return false;
  const TCommandesGardees::TGardee Gardee{Commande, Commande->FPlaceBloc};
  try {
    Gardees.FLibres[Classe].push_back(Gardee);
  } catch (...) {
    // No room to keep it: the caller frees it.
    return false;
  }
  Gardees.FOctets += Octets;
  // Nothing counted is held while the command waits.
  Commande->SetInterlocuteur(TRef<IInterlocuteur>());
  TCommandesGardees::Masquer(Gardee);
  return true;
}

void TCommandeModificationArticle::Traiter(TRef<IResultat>& AResultat) {
  FGardable = false;
  TCommandeModification::Traiter(AResultat);
}

void TCommandeModificationArticle::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  FGardable = false;
  TCommandeModification::Serialiser(AFormatter, AFormat);
}

void TCommandeModificationArticle::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  FGardable = false;
  TCommandeModification::Deserialiser(AFormatter, AFormat);
}

void TCommandeModificationArticle::SerialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  FGardable = false;
  TCommandeModification::SerialiserReponse(AFormatter, AFormat);
}

void TCommandeModificationArticle::DeserialiserReponse(IFormatter* AFormatter,
                                                       const TCustomFormatSerialisation* AFormat) {
  FGardable = false;
  TCommandeModification::DeserialiserReponse(AFormatter, AFormat);
}

Boolean TCommandeModificationArticle::GetAvecTrace() {
  FGardable = false;
  return TCommandeModification::GetAvecTrace();
}

void TCommandeModificationArticle::SetAvecTrace(Boolean AAvecTrace) {
  FGardable = false;
  TCommandeModification::SetAvecTrace(AAvecTrace);
}

String TCommandeModificationArticle::TracerParametres(Boolean AComplet, TCustomTraceur* ATraceur) {
  FGardable = false;
  return TCommandeModification::TracerParametres(AComplet, ATraceur);
}

String TCommandeModificationArticle::VersChaine() {
  FGardable = false;
  return TCommandeModification::VersChaine();
}

void TCommandeModificationArticle::OctetsBlocVersFlux() {
  if (!FOctetsBloc) return;
  FOctets.emplace();
  if (FTailleBloc > 0) {
    FOctets->Reserver(FTailleBloc);
    FOctets->TMemoryStream::Write(FOctetsBloc, static_cast<Int64>(FTailleBloc));
  }
  FOctetsBloc = nullptr;
  FTailleBloc = 0;
}

// The members go in the reverse of their order: the bytes' reader, the snapshot, then the bytes.
TCommandeModificationArticle::~TCommandeModificationArticle() = default;

TNetXi* TCommandeModificationArticle::GetNetXi() const { return dynamic_cast<TNetXi*>(GetNetDonnee()); }

TRef<IMetaInfo> TCommandeModificationArticle::GetMetaInfoMA() {
  return TSingletonMetaInfo::GetMetaInfo(GuidAliasMA, u"MA");
}

void TCommandeModificationArticle::Declarer() { qv::DeclarerMetaInfoClasse<TCommandeModificationArticle>(); }

void TCommandeModificationArticle::EcrireFichierCommandes(IFormatter* AFormatter,
                                                          const TCustomFormatSerialisation* AFormat) {
  TCommandeModification::EcrireFichierCommandes(AFormatter, AFormat);
  EcrireCorps(AFormatter, AFormat);
}

void TCommandeModificationArticle::SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeModification::SerialiserRequete(AFormatter, AFormat);
  TNetXi* NetXi = GetNetXi();
  const TMasquePourClients Masque = NetXi ? MasquePourClients(NetXi->GetNom()) : nullptr;
  if (!Masque) {
    EcrireCorps(AFormatter, AFormat);
    return;
  }
  // A table whose records hold a secret: the body as the file gets it, read into a copy of the
  // article whose secret is cleared, and that copy written; the command's own bytes untouched.
  TRef<IBinaryFormatter> Binaire = Supports<IBinaryFormatter>(AFormatter);
  if (!Binaire) throw EExceptionEcritureCommande(Texte(SCommandeMAFormatterNonBinaire));
  TMemoryStream Corps;
  {
    TBinaryFormatter Ecrivain(AFormatter->GetEncodage(), true, &Corps, false);
    EcrireCorps(&Ecrivain, AFormat);
  }
  Corps.SetPosition(0);
  TBinaryFormatter Lecteur(AFormatter->GetEncodage(), true, &Corps, false);
  Integer Genre = 0;
  TMemoryStream Article;
  if (Lecteur.LireInteger(Genre) < 0 || Lecteur.LireFluxAvecTaille(&Article) < 0)
    throw EExceptionEcritureCommande(Texte(SCommandeSansTable));
  Article.SetPosition(0);
  TArticleNetXiSerialise Copie(false, NetXi, Cardinal{0});
  {
    TBinaryFormatter LecteurArticle(AFormatter->GetEncodage(), true, &Article, false);
    Copie.Deserialiser(&LecteurArticle, AFormat);
  }
  if (TConteneurParametre* Conteneur = Copie.GetConteneur(); Conteneur && Conteneur->FAdresseValeur)
    Masque(Conteneur->FAdresseValeur);
  TMemoryStream Flux;
  {
    TBinaryFormatter Ecrivain(AFormatter->GetEncodage(), true, &Flux, false);
    Copie.Serialiser(&Ecrivain, AFormat);
  }
  AFormatter->EcrireInteger(Genre);
  Binaire->EcrireFluxAvecTaille(&Flux);
}

namespace {
// The longest block a binary formatter writes in one transfer with its count.
constexpr size_t CTailleBlocUnique = 252;
}  // namespace

void TCommandeModificationArticle::EcrireCorps(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  AFormatter->EcrireInteger(FGenre);
  TRef<IBinaryFormatter> Binaire = Supports<IBinaryFormatter>(AFormatter);
  if (!Binaire) throw EExceptionEcritureCommande(Texte(SCommandeMAFormatterNonBinaire));
  // The bytes this command encoded at its creation, when the formatter has their encoding.
  if (const TOctetsPropres Propres = OctetsPropres(AFormatter->GetEncodage())) {
    // A binary formatter gets them as it writes a memory stream of theirs: a short block in one
    // transfer, its count before it, a longer one after its count; another formatter is given
    // such a stream.
    thread_local TConversionMemorisee<TBinaryFormatter> VersBinaire;
    if (TBinaryFormatter* Formatter = VersBinaire(AFormatter); Formatter && Propres.Taille <= CTailleBlocUnique) {
      const auto Taille = static_cast<Integer>(Propres.Taille);
      if (Taille >= 1) {
        Byte Bloc[4 + CTailleBlocUnique];
        std::memcpy(Bloc, &Taille, 4);
        std::memcpy(Bloc + 4, Propres.Debut, Propres.Taille);
        Formatter->EcrireBrut(Bloc, 4 + Taille);
      } else {
        Formatter->EcrireBrut(&Taille, 4);
      }
      return;
    }
    TMemoryStream Flux;
    if (Propres.Taille > 0) Flux.TMemoryStream::Write(Propres.Debut, static_cast<Int64>(Propres.Taille));
    Binaire->EcrireFluxAvecTaille(&Flux);
    return;
  }
  TMemoryStream Flux;
  {
    const std::unique_ptr<TBinaryFormatter> Formatter(
        Construire<TBinaryFormatter>(AFormatter->GetEncodage(), true, &Flux, false));
    // A command read back and never decoded is written again as it was read.
    Decoder();
    if (FSnapshot) FSnapshot->Serialiser(Formatter.get(), AFormat);
  }
  Binaire->EcrireFluxAvecTaille(&Flux);
}

void TCommandeModificationArticle::LireFichierCommandes(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  FGardable = false;
  TCommandeModification::LireFichierCommandes(AFormatter, AFormat);
  LireCorps(AFormatter, AFormat);
}

void TCommandeModificationArticle::DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  FGardable = false;
  TCommandeModification::DeserialiserRequete(AFormatter, AFormat);
  LireCorps(AFormatter, AFormat);
}

void TCommandeModificationArticle::LireFichierCommandesPlusFormat(IFormatter* AFormatter,
                                                                  const TCustomFormatSerialisation* AFormat) {
  FGardable = false;
  SauterChampsPlusFormat(AFormatter);
  TCommandeModification::LireFichierCommandes(AFormatter, AFormat);
  LireCorpsAncien(AFormatter, AFormat);
}

void TCommandeModificationArticle::LireFichierCommandesAvantArticleNetXiSerialise(
    IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  FGardable = false;
  SauterChampsAvantArticleNetXiSerialise(AFormatter);
  TCommandeModification::LireFichierCommandes(AFormatter, AFormat);
  LireCorpsAncien(AFormatter, AFormat);
}

void TCommandeModificationArticle::LireCorpsAncien(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  LireGenre(AFormatter);
  FLecteurOctets.reset();
  FOctets.reset();
  FOctetsPropres = false;
  FOctetsBloc = nullptr;
  FSnapshot.reset();
  DecoderDepuis(AFormatter, AFormat);
}

void TCommandeModificationArticle::LireGenre(IFormatter* AFormatter) {
  Integer Genre = 0;
  if (AFormatter->LireInteger(Genre) < 0) throw EReadError(Texte(SCommandeSansTable));
  FGenre = static_cast<Byte>(Genre & 127);
}

void TCommandeModificationArticle::LireCorps(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  LireGenre(AFormatter);
  // Every command of a replay is read by one binary formatter: taken by its class, not asked
  // for its interface each time.
  thread_local TConversionMemorisee<TBinaryFormatter> VersBinaire;
  TBinaryFormatter* Formatter = VersBinaire(AFormatter);
  TRef<IBinaryFormatter> Interface;
  if (!Formatter) Interface = Supports<IBinaryFormatter>(AFormatter);
  IBinaryFormatter* Binaire = Formatter ? static_cast<IBinaryFormatter*>(Formatter) : Interface.get();
  if (!Binaire) throw EReadError(Texte(SCommandeSansTable));
  FSnapshot.reset();
  FOctetsPropres = false;
  FOctetsBloc = nullptr;
  // A command read again keeps its stream (and its reader): only the bytes change.
  if (FOctets)
    FOctets->Clear();
  else
    FOctets.emplace();
  if (Binaire->LireFluxAvecTaille(Octets()) < 0) throw EReadError(Texte(SCommandeSansTable));
  FEncodageOctets = AFormatter->GetEncodage();
  FFormatLu = AFormat;
}

bool TCommandeModificationArticle::RelireEnMemoire(TMemoryStream& AFlux, Int64 AFin, const TEncoding* AEncodage,
                                                   const TCustomFormatSerialisation* AFormat) {
  if (typeid(*this) != typeid(TCommandeModificationArticle) || !AFormat) return false;
  FGardable = false;
  const Int64 Debut = AFlux.PositionEnMemoire();
  // The genre (Int32) and the block's length (Int32), then exactly the block up to the
  // section's end; an empty or a negative block is left to the usual reading.
  const Byte* Tete = AFlux.VoirEnMemoire(8);
  const Integer Genre = Tete ? LireIntegerLE(Tete) : 0;
  const Integer Taille = Tete ? LireIntegerLE(Tete + 4) : 0;
  if (!Tete || Taille <= 0 || AFin - AFlux.PositionEnMemoire() - 8 != Taille) {
    AFlux.Seek(Debut, TSeekOrigin::soBeginning);
    return false;
  }
  const Byte* Octets = AFlux.PrendreEnMemoire(8 + static_cast<size_t>(Taille)) + 8;
  FGenre = static_cast<Byte>(Genre & 127);
  FSnapshot.reset();
  FOctetsPropres = false;
  FOctetsBloc = nullptr;
  // The kept stream takes the block's bytes in its room and stands after them, as after a copy.
  if (!FOctets) FOctets.emplace();
  FOctets->SetSize(Taille);
  std::memcpy(FOctets->Memory(), Octets, static_cast<size_t>(Taille));
  FOctets->Seek(Taille, TSeekOrigin::soBeginning);
  FEncodageOctets = AEncodage;
  FFormatLu = AFormat;
  return true;
}

void TCommandeModificationArticle::Decoder() {
  if (FSnapshot) return;
  OctetsBlocVersFlux();
  if (!FOctets) {
    DecoderDepuis(nullptr, FFormatLu);
    return;
  }
  FOctets->SetPosition(0);
  const std::unique_ptr<TBinaryFormatter> Lecteur(Construire<TBinaryFormatter>(FEncodageOctets, true, Octets(), false));
  DecoderDepuis(Lecteur.get(), FFormatLu);
  FLecteurOctets.reset();
  FOctets.reset();
  FOctetsPropres = false;
  FOctetsBloc = nullptr;
}

void TCommandeModificationArticle::DecoderDepuis(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TNetXi* NetXi = GetNetXi();
  if (!NetXi) throw EExceptionLectureFichier(Texte(SNetDonneeInconnue, {GetNomNetDonnee()}));
  auto Snapshot = CreerPossede<TArticleNetXiSerialise>(false, NetXi, Cardinal{0});
  if (AFormatter) {
    try {
      Snapshot->Deserialiser(AFormatter, AFormat);
    } catch (EExceptionLectureFichier&) {
      throw;
    } catch (const std::exception& E) {
      throw EExceptionLectureFichier(TRef<IResultat>(ErreurDeLException(E)));
    }
  }
  FSnapshot = std::move(Snapshot);
}

bool TCommandeModificationArticle::LireOctetsDans(TNetXi* ANetXi, TConteneurParametre* AConteneur, Cardinal& AIdent) {
  if (FSnapshot) return false;
  OctetsBlocVersFlux();
  if (!FOctets) return false;
  TNetXi* NetXi = ANetXi;
  if (!NetXi) throw EExceptionLectureFichier(Texte(SNetDonneeInconnue, {GetNomNetDonnee()}));
  FOctets->SetPosition(0);
  if (!FLecteurOctets || FLecteurOctets->GetFlux() != Octets() || FLecteurOctets->GetEncodage() != FEncodageOctets)
    FLecteurOctets = std::make_unique<TBinaryFormatter>(FEncodageOctets, true, Octets(), false);
  try {
    TArticleNetXiSerialise::LireArticleEnMemoire(NetXi, *FOctets, FLecteurOctets.get(), AIdent, AConteneur);
  } catch (EExceptionLectureFichier&) {
    throw;
  } catch (const std::exception& E) {
    throw EExceptionLectureFichier(TRef<IResultat>(ErreurDeLException(E)));
  }
  return true;
}

TConteneurParametre* TCommandeModificationArticle::GetConteneur() {
  Decoder();
  return FSnapshot->GetConteneur();
}

Cardinal TCommandeModificationArticle::GetIdent() {
  Decoder();
  return FSnapshot->GetIdent();
}

}  // namespace qv
