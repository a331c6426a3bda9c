/*
 * Walks a base file into a skeleton of elements with hashed chunks, then uses skeletons to copy
 * parts of a file, list fingerprints, build a delta stream and rebuild a file from it.
 * TConstructeurSquelette is called back during the formatter's walk and adds the elements in file
 * order, which the later functions rely on because they pair elements by position. A skeleton
 * holds offsets and digests, not content, so the functions that take a skeleton and a file read
 * the bytes again through LireZone and need the very file the skeleton was built from.
 * FabriquerFluxMinimal and ReconstituerFluxComplet are the two ends of one format: the order of
 * writes in the first must match the order of reads in the second, as with SerialiserEmpreintes
 * and DeserialiserEmpreintes.
 */
#include "store/SqueletteNetFichier.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/base/AuFinal.h"
#include "core/systeme/CryptographieMS.h"
#include "core/config/OptionsLibrairies.h"
#include "core/base/RessourcesFlux.h"
#include "store/ExceptionsNet.h"

namespace qv {

namespace {

// The Length bytes at ADebut of AFlux; the stream's position is restored.
TBytes LireZone(TStream* AFlux, Int64 ADebut, Int64 ALongueur) {
  const Int64 Position = AFlux->GetPosition();
  // The length is compared with what remains after ADebut, not added to it, so a huge length
  // cannot overflow the sum. With a size of 100, a start of 90 and a length of 20, 20 > 10 is
  // refused.
  if (ADebut < 0 || ALongueur < 0 || ADebut > AFlux->GetSize() || ALongueur > AFlux->GetSize() - ADebut)
    throw EExceptionLectureStream(Texte(SProblemeIntegriteFluxReconstitue));
  TBytes Octets(static_cast<size_t>(ALongueur));
  AFlux->Seek(ADebut, TSeekOrigin::soBeginning);
  // A zero length counts as read without calling Read, since an empty vector may have a null data
  // pointer.
  const bool Lu = ALongueur == 0 || AFlux->Read(Octets.data(), ALongueur) == ALongueur;
  AFlux->Seek(Position, TSeekOrigin::soBeginning);
  // Thrown after the seek back, so a short read also leaves the caller's position as it was.
  if (!Lu) throw EExceptionLectureStream(Texte(SProblemeIntegriteFluxReconstitue));
  return Octets;
}

// The formatter works on AFlux through a plain pointer. Callers here declare the stream before the
// formatter, so that it is destroyed after it.
std::unique_ptr<TBinaryFormatter> FormatterSur(TStream* AFlux) {
  auto Formatter = std::make_unique<TBinaryFormatter>(&TEncoding::UTF8(), true, AFlux, false);
  Formatter->ApresConstruction();
  return Formatter;
}

// What is left of the formatter's stream.
Int64 Reste(TBinaryFormatter* AFormatter) {
  TStream* Flux = AFormatter->GetFlux();
  return std::max<Int64>(Flux->GetSize() - Flux->GetPosition(), 0);
}

// The noreturn mark matters to callers: after "if (!Element) Refuser();" the code goes on to
// dereference Element.
[[noreturn]] void Refuser() { throw EExceptionLectureStream(Texte(SProblemeIntegriteFluxReconstitue)); }

// A count or length read from a stream, refused when negative or beyond what is left of it
// (each unit taking at least AUnite bytes).
Integer LireBorne(TBinaryFormatter* AFormatter, Int64 AUnite) {
  Integer Valeur = 0;
  AFormatter->LireInteger(Valeur);
  // Dividing what is left avoids the overflow that multiplying the count could cause. With 100
  // bytes left and units of 12, 8 is accepted and 9 refused. The count's own bytes are already
  // read and so not part of what is left.
  if (Valeur < 0 || Valeur > Reste(AFormatter) / std::max<Int64>(AUnite, 1)) Refuser();
  return Valeur;
}

// Writes the raw bytes without a length. The caller writes the length first, or the reader knows
// it already, as with fingerprints, whose common length stands once at the head of the list.
void EcrireOctets(TBinaryFormatter* AFormatter, const TBytes& AOctets) {
  if (!AOctets.empty()) AFormatter->EcrireTampon(AOctets.data(), static_cast<Integer>(AOctets.size()));
}

// Grows ACible, then reads straight into the new part. ALongueur must have passed LireBorne first,
// because the memory is taken before the read. If the read throws, ACible keeps the grown size, so
// callers pass a buffer they drop on failure.
void AjouterLus(TBinaryFormatter* AFormatter, Integer ALongueur, TBytes& ACible) {
  const size_t Debut = ACible.size();
  ACible.resize(Debut + static_cast<size_t>(ALongueur));
  if (ALongueur > 0) AFormatter->LireTampon(ACible.data() + Debut, ALongueur);
}

void AjouterZone(TStream* AFichier, Int64 ADebut, Int64 ALongueur, TBytes& ACible) {
  const TBytes Zone = LireZone(AFichier, ADebut, ALongueur);
  ACible.insert(ACible.end(), Zone.begin(), Zone.end());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Chunks and elements

TDecoupeurDonneesBrutesStandard::TDecoupeurDonneesBrutesStandard(Integer ATailleBloc)
    : TObjetInterfacable(true), FTailleBloc(std::max<Integer>(ATailleBloc, 1)) {}

// Chunks start at fixed offsets from the start of the block: 70000 bytes in blocks of 32768 give
// chunks of 32768, 32768 and 4464 bytes. A byte inserted near the start therefore shifts the
// content of the chunks after it, and they will count as different.
void TDecoupeurDonneesBrutesStandard::Decouper(TypeGenreElementSquelette, const TBytes& AOctets,
                                                TypeInfosDonneesBrutes& AInfos) {
  AInfos.clear();
  const auto Taille = static_cast<Int64>(AOctets.size());
  // The constructor's floor of 1 on FTailleBloc makes this loop end. Ordre equals the chunk's
  // index in AInfos, and FabriquerFluxMinimal uses it as that index.
  for (Int64 Debut = 0, Ordre = 0; Debut < Taille; Debut += FTailleBloc, ++Ordre) {
    TypeInfosDonneesBrute Info;
    Info.Ordre = static_cast<Integer>(Ordre);
    Info.Debut = Debut;
    Info.Taille = std::min<Int64>(FTailleBloc, Taille - Debut);
    TypeEmpreinteSHA256 Empreinte;
    CalculerSHA256(AOctets.data() + Debut, static_cast<size_t>(Info.Taille), Empreinte);
    Info.Empreinte.assign(Empreinte.begin(), Empreinte.end());
    AInfos.push_back(std::move(Info));
  }
}

TElementSquelette::TElementSquelette(const String& ANom, TypeGenreElementSquelette AGenre, Int64 ADebut, Int64 ATaille,
                                     TStream* AStream, IDecoupeurDonneesBrutes* ADecoupeurDonneesBrutes)
    : FNom(ANom), FGenre(AGenre), FDebut(ADebut), FTaille(ATaille) {
  // Both the cutter and the stream are needed. Without them the range is just recorded, and it is
  // checked later, when LireZone reads it.
  if (ADecoupeurDonneesBrutes && AStream)
    ADecoupeurDonneesBrutes->Decouper(AGenre, LireZone(AStream, ADebut, ATaille), FInfosDonneesBrute);
}

Integer TSqueletteNetFichier::GetNombreElements(TypeGenresElementSquelette AGenres) const {
  if (AGenres.EstVide()) return static_cast<Integer>(FElementsSquelette.size());
  return static_cast<Integer>(std::count_if(FElementsSquelette.begin(), FElementsSquelette.end(),
                                            [&](const auto& E) { return AGenres.Contient(E->Genre()); }));
}

// Out of range gives null rather than an exception. ReconstituerFluxComplet counts on this when
// the stream has more entries than the client's skeleton has elements.
TElementSquelette* TSqueletteNetFichier::GetElement(Integer APosition) const {
  if (APosition < 0 || APosition >= GetNombreElements()) return nullptr;
  return FElementsSquelette[static_cast<size_t>(APosition)].get();
}

// ---------------------------------------------------------------------------------------------
// Building a skeleton

TConstructeurSquelette::TConstructeurSquelette(TSqueletteNetFichier* ASquelette,
                                               IDecoupeurDonneesBrutes* ADecoupeurDonneesBrutes)
    : FSquelette(ASquelette), FDecoupeurDonneesBrutes(ADecoupeurDonneesBrutes) {
  // Without a cutter the length stays 0, a value DeserialiserEmpreintes refuses in a list.
  if (FDecoupeurDonneesBrutes) FSquelette->SetTailleEmpreinte(FDecoupeurDonneesBrutes->TailleEmpreinte());
}

void TConstructeurSquelette::Sauter(TBinaryFormatter* AFormatter, Int64 ATaille) {
  TStream* Flux = AFormatter->GetFlux();
  // Checked before the seek, so a section length that runs past the end of the file raises here
  // and does not leave the stream at an impossible position.
  if (ATaille < 0 || ATaille > Reste(AFormatter)) throw EExceptionLectureStream(Texte(SProblemeIntegriteFluxReconstitue));
  Flux->Seek(ATaille, TSeekOrigin::soCurrent);
}

void TConstructeurSquelette::GererEnteteFichier(const TypeEnteteNetFichier& AEnteteFichier, bool AGestionEnteteNetBase,
                                                const TypeEnteteNetBase& AEnteteNetBase) {
  FSquelette->FEnteteNetFichier = AEnteteFichier;
  FSquelette->FGestionEnteteNetBase = AGestionEnteteNetBase;
  FSquelette->FEnteteNetBase = AEnteteNetBase;
}

void TConstructeurSquelette::GererParametresBase(TBinaryFormatter* AFormatter, Int64 ADebut, Int64 ATailleEntete,
                                                 Int64 ATaille) {
  // The element must be made before the skip: its constructor reads the zone and puts the stream
  // back just after the head, which is where the relative move of Sauter has to start.
  FSquelette->AjouterElement(std::make_unique<TElementSquelette>(CNomElementParametres, GES_ParametresBase, ADebut,
                                                                 ATailleEntete + ATaille, AFormatter->GetFlux(),
                                                                 FDecoupeurDonneesBrutes.get()));
  Sauter(AFormatter, ATaille);
}

void TConstructeurSquelette::GererNetDonnee(TBinaryFormatter* AFormatter, const String& ANomDonnee,
                                            Int64 APositionEntete, Int64 ATailleEntete, Int64 ATailleNetDonnee) {
  // The element starts at the marker, not at the head, so that copying or leaving out the element
  // takes the marker with it. With a marker at 100, a head of 20 bytes at 104 and 50 bytes of
  // content, the size is 4 + 20 + 50 = 74.
  FSquelette->AjouterElement(std::make_unique<TElementSquelette>(
      ANomDonnee, GES_NetDonnee, FPositionSignature, (APositionEntete - FPositionSignature) + ATailleEntete + ATailleNetDonnee,
      AFormatter->GetFlux(), FDecoupeurDonneesBrutes.get()));
  Sauter(AFormatter, ATailleNetDonnee);
}

void TConstructeurSquelette::GererCommande(TBinaryFormatter* AFormatter, Int64 APositionEntete, Int64 ATailleEntete,
                                           Int64 ATailleCommande) {
  const Int64 Taille = (APositionEntete - FPositionSignature) + ATailleEntete + ATailleCommande;
  if (!FElementCommandes) {
    // No stream and no cutter are passed: commands get no fingerprints and are not compared chunk
    // by chunk.
    auto Element = std::make_unique<TElementSquelette>(CNomElementCommandes, GES_Commandes, FPositionSignature, Taille,
                                                       nullptr, nullptr);
    // The plain pointer stays valid after the move, and when the skeleton's vector grows, because
    // the vector holds owning pointers and the element itself does not move.
    FElementCommandes = Element.get();
    FSquelette->AjouterElement(std::move(Element));
  } else {
    // Adding sizes is right as long as command sections follow one another without a gap: sections
    // of 40 and 60 bytes make one element of 100.
    FElementCommandes->Allonger(Taille);
  }
  Sauter(AFormatter, ATailleCommande);
}

// The formatter's walk over the file through its reading operations, the builder given: the
// headers, then before each section marker the builder learns its position, and each section is
// handed over whole. The walk ends where a read of the base would.
std::unique_ptr<TSqueletteNetFichier> TNetDatabaseFormatter::ConstruireSquelette(IDecoupeurDonneesBrutes* ADecoupeur) {
  TStream* Flux = GetFlux();
  const Int64 Position = Flux->GetPosition();
  auto Squelette = std::make_unique<TSqueletteNetFichier>();
  TConstructeurSquelette Constructeur(Squelette.get(), ADecoupeur);
  // Set up before the first seek, so that the saved position is also put back when a section turns
  // out to be malformed and the walk throws.
  TAuFinal Retour([&] { Flux->Seek(Position, TSeekOrigin::soBeginning); });
  Flux->Seek(0, TSeekOrigin::soBeginning);
  TRef<IErreur> Erreur;
  LireEnteteFichier(&Constructeur, Erreur);
  // The position is taken before each test for a next section, and again once the previous section
  // has been skipped whole, so it is the start of the coming section.
  for (Constructeur.FPositionSignature = Flux->GetPosition(); NetDonneeSuivante();
       Constructeur.FPositionSignature = Flux->GetPosition()) {
    TCustomNetDonnee* Donnee = nullptr;
    LireNetDonnee(Donnee, &Constructeur, Erreur);
  }
  for (Constructeur.FPositionSignature = Flux->GetPosition(); CommandeSuivante();
       Constructeur.FPositionSignature = Flux->GetPosition()) {
    TCommandeModificationPossedee Commande;
    LireCommande(Commande, &Constructeur, Erreur);
  }
  return Squelette;
}

void TNetDatabaseFormatter::EcrireDepuisSquelette(const TSqueletteNetFichier& ASquelette, TStream* ACible,
                                                  TypeGenresElementSquelette AGenres,
                                                  const std::vector<String>& AExclus) {
  // The qualifier is needed: inside this class the plain name finds the member function, which
  // hides the free function of the same name.
  qv::EcrireDepuisSquelette(ASquelette, GetFlux(), ACible, AGenres, AExclus);
}

void EcrireDepuisSquelette(const TSqueletteNetFichier& ASquelette, TStream* AFichier, TStream* ACible,
                           TypeGenresElementSquelette AGenres, const std::vector<String>& AExclus) {
  auto Ecrire = [&](const void* AOctets, Int64 ATaille) {
    if (ATaille > 0 && ACible->Write(AOctets, ATaille) != ATaille)
      throw EExceptionEcritureFichier(Texte(SErreurEcritureFlux));
  };
  auto Exclu = [&](const TElementSquelette& E) {
    // The genre test comes first, so a name in AExclus that equals the parameter or commands
    // element's name does not drop that element.
    return E.Genre() == GES_NetDonnee && std::find(AExclus.begin(), AExclus.end(), E.Nom()) != AExclus.end();
  };
  const bool Tout = AGenres.EstVide();
  if (Tout || AGenres.Contient(GES_EnteteNetFichier)) {
    std::array<Byte, TypeEnteteNetFichier::Taille> Octets{};
    ASquelette.FEnteteNetFichier.EcrireOctets(Octets.data());
    Ecrire(Octets.data(), TypeEnteteNetFichier::Taille);
  }
  // Even when chosen, the base header is written only if the skeleton recorded that the file has
  // one.
  if ((Tout || AGenres.Contient(GES_EnteteNetBase)) && ASquelette.FGestionEnteteNetBase) {
    // A copy is changed, because the skeleton is const and must go on describing the source file.
    TypeEnteteNetBase Entete = ASquelette.FEnteteNetBase;
    Integer Exclus = 0;
    // Counts excluded elements, not names, so a name that is listed twice or matches no datum does
    // not distort the total. With 5 data and 2 of them excluded, the header announces 3.
    for (Integer I = 0; I < ASquelette.GetNombreElements(); ++I) Exclus += Exclu(*ASquelette.GetElement(I));
    Entete.NombreNetDonnees = ASquelette.GetNombreElements({GES_NetDonnee}) - Exclus;
    std::array<Byte, TypeEnteteNetBase::Taille> Octets{};
    Entete.EcrireOctets(Octets.data());
    Ecrire(Octets.data(), TypeEnteteNetBase::Taille);
  }
  for (Integer I = 0; I < ASquelette.GetNombreElements(); ++I) {
    const TElementSquelette& E = *ASquelette.GetElement(I);
    if ((!Tout && !AGenres.Contient(E.Genre())) || Exclu(E)) continue;
    const TBytes Octets = LireZone(AFichier, E.Debut(), E.Taille());
    Ecrire(Octets.data(), E.Taille());
  }
}

// ---------------------------------------------------------------------------------------------
// Fingerprint lists

void TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(const TSqueletteNetFichier& ASquelette, TBytes& AOctets) {
  TMemoryStream Flux;
  auto Formatter = FormatterSur(&Flux);
  Formatter->EcrireInteger(CVersionEmpreintes);
  Formatter->EcrireInteger(ASquelette.TailleEmpreinte());
  // The count goes out before the elements, so it must cover exactly the genres the loop writes,
  // which are all but the commands.
  const Integer N = ASquelette.GetNombreElements({GES_ParametresBase, GES_NetDonnee});
  Formatter->EcrireInteger(N);
  for (Integer I = 0, Ecrits = 0; I < ASquelette.GetNombreElements() && Ecrits < N; ++I) {
    const TElementSquelette& E = *ASquelette.GetElement(I);
    if (E.Genre() == GES_Commandes) continue;
    ++Ecrits;
    Formatter->EcrireChaine(E.Nom());
    Formatter->EcrireInteger(E.Genre());
    Formatter->EcrireInteger(E.GetNombreEmpreintes());
    for (const TypeInfosDonneesBrute& Info : E.InfosDonneesBrute()) EcrireOctets(Formatter.get(), Info.Empreinte);
  }
  Formatter.reset();
  AOctets = Flux.Octets();
}

void TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(TBinaryFormatter* AFormatter, Integer& ATailleEmpreinte,
                                                             TypeEmpreintesElementsSquelette& AListe) {
  // The outputs are emptied first and filled only after the whole list has been read, so each
  // early return below already yields an empty list and a length of 0.
  AListe.clear();
  ATailleEmpreinte = 0;
  try {
    Integer Version = 0;
    AFormatter->LireInteger(Version);
    if (Version != CVersionEmpreintes) return;
    Integer F = 0;
    AFormatter->LireInteger(F);
    if (F <= 0 || F > 64) return;
    // Each element takes at least its name's count, its genre and its chunk count.
    const Integer N = LireBorne(AFormatter, 12);
    TypeEmpreintesElementsSquelette Liste(static_cast<size_t>(N));
    for (TypeEmpreinteElementSquelette& E : Liste) {
      AFormatter->LireChaine(E.Nom);
      Integer Genre = 0;
      AFormatter->LireInteger(Genre);
      // A commands element or an unknown genre makes the whole list unusable, not just this entry.
      if (Genre != GES_ParametresBase && Genre != GES_NetDonnee) return;
      E.Genre = static_cast<TypeGenreElementSquelette>(Genre);
      // Each fingerprint takes F bytes: with 320 bytes left and F at 32, at most 10 chunks are
      // accepted.
      E.Empreintes.resize(static_cast<size_t>(LireBorne(AFormatter, F)));
      for (TBytes& Empreinte : E.Empreintes) {
        Empreinte.resize(static_cast<size_t>(F));
        AFormatter->LireTampon(Empreinte.data(), F);
      }
    }
    AListe = std::move(Liste);
    ATailleEmpreinte = F;
  } catch (const std::exception&) {
    AListe.clear();
    ATailleEmpreinte = 0;
  }
}

// ---------------------------------------------------------------------------------------------
// The minimal stream

bool TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(TBinaryFormatter* AFormatter, TStream* AFichier,
                                                           const TBytes& AOctetsEntete,
                                                           const std::vector<String>& AExclus, Integer ATailleEmpreinte,
                                                           const TypeEmpreintesElementsSquelette& AEmpreintes,
                                                           const TSqueletteNetFichier& ASquelette) {
  const Integer T = ASquelette.GetNombreElements();
  const Integer Kc = ASquelette.GetNombreElements({GES_Commandes});
  // The client's list has no commands entry: for 4 elements, one of them the commands, 3 entries
  // are expected. This equality also keeps the index Client in range further down.
  if (static_cast<Integer>(AEmpreintes.size()) != T - (Kc > 0 ? 1 : 0)) return false;
  // Digests of different lengths cannot be compared. This also turns away the length 0 of an
  // unreadable list when the skeleton was built with a cutter.
  if (ATailleEmpreinte != ASquelette.TailleEmpreinte()) return false;

  const Int64 TailleFichier = AFichier->GetSize();
  // -1 means that there is no run of commands to send.
  Int64 DebutCommandes = -1;
  if (Kc > 0) {
    for (Integer I = 0; I < T; ++I)
      if (ASquelette.GetElement(I)->Genre() == GES_Commandes) DebutCommandes = ASquelette.GetElement(I)->Debut();
  } else {
    // Bytes after the last element are sent as a run of commands.
    const Int64 Fin = T > 0 ? ASquelette.GetElement(T - 1)->Debut() + ASquelette.GetElement(T - 1)->Taille() : 0;
    if (T > 0 && TailleFichier > Fin) DebutCommandes = Fin;
  }

  AFormatter->EcrireInteger(static_cast<Integer>(AOctetsEntete.size()));
  EcrireOctets(AFormatter, AOctetsEntete);
  // T already includes a commands element if there is one. Trailing bytes sent as commands need
  // one more entry: 3 elements and a tail make 4.
  AFormatter->EcrireInteger(T + (Kc == 0 && DebutCommandes >= 0 ? 1 : 0));

  Int64 TailleExclue = 0;
  bool UnExclu = false;
  for (Integer I = 0, Client = 0; I < T; ++I) {
    const TElementSquelette& E = *ASquelette.GetElement(I);
    if (E.Genre() == GES_Commandes) continue;
    const TypeEmpreinteElementSquelette& Recu = AEmpreintes[static_cast<size_t>(Client++)];
    // Tested after the client's entry has been taken, so the following elements stay paired, but
    // before the name check, so an excluded datum's entry is not compared.
    if (E.Genre() == GES_NetDonnee && std::find(AExclus.begin(), AExclus.end(), E.Nom()) != AExclus.end()) {
      AFormatter->EcrireChaine(E.Nom());
      AFormatter->EcrireInteger(SFES_FiltrerServeur);
      TailleExclue += E.Taille();
      UnExclu = true;
      continue;
    }
    // Pairing is by position, so a datum added, removed or renamed on one side ends the attempt
    // here, with part of the stream already written.
    if (Recu.Nom != E.Nom() || Recu.Genre != E.Genre()) return false;
    std::vector<Integer> Differents;
    for (const TypeInfosDonneesBrute& Info : E.InfosDonneesBrute()) {
      const auto J = static_cast<size_t>(Info.Ordre);
      // Chunks beyond the client's last one count as different. If the server has 3 chunks and the
      // client 2, with only the first equal, Differents is {1, 2}.
      if (J >= Recu.Empreintes.size() || Recu.Empreintes[J] != Info.Empreinte) Differents.push_back(Info.Ordre);
    }
    // A client element with more chunks than the server's is cut to the server's count: the
    // element is sent as partial even when no chunk differs.
    const bool MemeNombre = Recu.Empreintes.size() == E.InfosDonneesBrute().size();
    TypeStatutFluxElementSquelette Statut;
    if (Differents.empty() && MemeNombre)
      Statut = SFES_CompletClient;
    else if (!E.InfosDonneesBrute().empty() && Differents.size() == E.InfosDonneesBrute().size())
      Statut = SFES_CompletServeur;
    else
      Statut = SFES_PartielClient;
    AFormatter->EcrireChaine(E.Nom());
    AFormatter->EcrireInteger(Statut);
    if (Statut == SFES_PartielClient) {
      AFormatter->EcrireInteger(E.GetNombreEmpreintes());
      AFormatter->EcrireInteger(static_cast<Integer>(Differents.size()));
      for (Integer K : Differents) {
        const TypeInfosDonneesBrute& Info = E.InfosDonneesBrute()[static_cast<size_t>(K)];
        AFormatter->EcrireInteger(K);
        AFormatter->EcrireInteger(static_cast<Integer>(Info.Taille));
        // Info.Debut counts from the element's start, so the element's own offset is added to find
        // the chunk in the file.
        EcrireOctets(AFormatter, LireZone(AFichier, E.Debut() + Info.Debut, Info.Taille));
      }
    } else if (Statut == SFES_CompletServeur) {
      AFormatter->EcrireInteger(static_cast<Integer>(E.Taille()));
      EcrireOctets(AFormatter, LireZone(AFichier, E.Debut(), E.Taille()));
    }
  }
  if (DebutCommandes >= 0) {
    AFormatter->EcrireChaine(CNomElementCommandes);
    AFormatter->EcrireInteger(SFES_CompletServeur);
    AFormatter->EcrireInteger(static_cast<Integer>(TailleFichier - DebutCommandes));
    // The run goes to the end of the file, not just to the end of the commands element, so bytes
    // after the last command read by the walk are sent too.
    EcrireOctets(AFormatter, LireZone(AFichier, DebutCommandes, TailleFichier - DebutCommandes));
  }
  // The receiver compares this with the size it rebuilds, so AOctetsEntete must be as long as the
  // headers in AFichier. A file of 1000 bytes with a 74-byte datum excluded announces 926.
  AFormatter->EcrireInteger(static_cast<Integer>(TailleFichier - TailleExclue));
  // The digest is taken over the file as it stands. With a datum left out the rebuilt file would
  // differ from it, so no digest is sent then.
  const bool AvecEmpreinte = !UnExclu && OptionsLibrairiesCourantes.GestionTransfertFlux.CalculEmpreinteFluxComplet;
  AFormatter->EcrireBooleen(AvecEmpreinte);
  if (AvecEmpreinte) {
    TypeEmpreinteMD5 Empreinte;
    const TBytes Tout = LireZone(AFichier, 0, TailleFichier);
    CalculerMD5Octets(Tout, Empreinte);
    AFormatter->EcrireTampon(Empreinte.data(), static_cast<Integer>(Empreinte.size()));
  }
  return true;
}

void TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(const TBytes& AFlux, TStream* AFichier, TBytes& AComplet,
                                                              const TSqueletteNetFichier& ASquelette) {
  AComplet.clear();
  TMemoryStream Flux;
  if (!AFlux.empty()) Flux.Write(AFlux.data(), static_cast<Int64>(AFlux.size()));
  Flux.SetPosition(0);
  auto Formatter = FormatterSur(&Flux);
  // The file is built in a local buffer, so AComplet stays empty if anything below throws.
  TBytes Complet;
  try {
    AjouterLus(Formatter.get(), LireBorne(Formatter.get(), 1), Complet);
    // Each entry takes at least its name's count and its state.
    const Integer E = LireBorne(Formatter.get(), 8);
    for (Integer I = 0; I < E; ++I) {
      String Nom;
      // The name is read to move past it; the entry is paired with the element by its number I.
      Formatter->LireChaine(Nom);
      Integer Statut = 0;
      Formatter->LireInteger(Statut);
      const TElementSquelette* Element = ASquelette.GetElement(I);
      switch (Statut) {
        case SFES_CompletClient:
          if (!Element) Refuser();
          AjouterZone(AFichier, Element->Debut(), Element->Taille(), Complet);
          break;
        case SFES_PartielClient: {
          if (!Element) Refuser();
          const TypeInfosDonneesBrutes& Infos = Element->InfosDonneesBrute();
          auto CopierJusquA = [&](Integer ACourant, Integer AFin) {
            // The range test comes first so that an empty range passes even beyond the client's
            // chunks. With 2 client chunks, N at 4 and chunks 2 and 3 in the stream, the first
            // call copies 0 and 1, and the later ones copy nothing.
            if (ACourant < AFin && AFin > static_cast<Integer>(Infos.size())) Refuser();  // the client has no such chunk
            for (Integer J = ACourant; J < AFin; ++J) {
              const TypeInfosDonneesBrute& Info = Infos[static_cast<size_t>(J)];
              AjouterZone(AFichier, Element->Debut() + Info.Debut, Info.Taille, Complet);
            }
          };
          Integer N = 0;
          Formatter->LireInteger(N);
          // Each new chunk takes at least its number and its length.
          const Integer D = LireBorne(Formatter.get(), 8);
          // N is not bounded by the bytes left, since chunks kept from the client take none in the
          // stream. CopierJusquA limits it instead, by refusing chunks the client does not have.
          if (N < 0 || D > N) Refuser();
          Integer Courant = 0;
          for (Integer J = 0; J < D; ++J) {
            Integer K = 0;
            Formatter->LireInteger(K);
            // Courant is one past the last chunk placed, so a repeated or decreasing number is
            // refused; it would put chunks out of order.
            if (K < Courant || K >= N) Refuser();
            CopierJusquA(Courant, K);
            AjouterLus(Formatter.get(), LireBorne(Formatter.get(), 1), Complet);
            Courant = K + 1;
          }
          // Fills in the client's chunks after the last one sent and stops at N, which cuts off
          // any further chunks of a longer client element.
          CopierJusquA(Courant, N);
          break;
        }
        case SFES_CompletServeur:
          // Element is not needed here, so a commands entry works even when the client's file has
          // no commands element.
          AjouterLus(Formatter.get(), LireBorne(Formatter.get(), 1), Complet);
          break;
        case SFES_FiltrerServeur:
          break;
        default:
          Refuser();
      }
    }
    Integer Attendue = 0;
    Formatter->LireInteger(Attendue);
    // The size is checked whether or not a digest follows. Without a digest it is the last check
    // on the result.
    if (Attendue < 0 || static_cast<size_t>(Attendue) != Complet.size()) Refuser();
    Boolean AvecEmpreinte = false;
    Formatter->LireBooleen(AvecEmpreinte);
    if (AvecEmpreinte) {
      TypeEmpreinteMD5 Attendu;
      Formatter->LireTampon(Attendu.data(), static_cast<Integer>(Attendu.size()));
      TypeEmpreinteMD5 Calcule;
      CalculerMD5Octets(Complet, Calcule);
      if (Calcule != Attendu) Refuser();
    }
  } catch (EExceptionLectureStream&) {
    // Passed on unchanged. The handler below turns other standard exceptions, such as a failed
    // allocation, into this same type, so the caller has one type to handle for them.
    throw;
  } catch (const std::exception&) {
    Refuser();  // a stream cut short or malformed
  }
  AComplet = std::move(Complet);
}

}  // namespace qv
