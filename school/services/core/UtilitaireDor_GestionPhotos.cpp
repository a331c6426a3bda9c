/*
 * Carries photos between the server's code and the photo services, and turns many of them into
 * files on disk. Storing and deleting go through AppelServicePhotos, which picks a guarded or a
 * direct call by base, while reading, filtering and exporting use the guarded server service of
 * the current base. Pictures cross as in-memory streams. An export fetches one stream for a class
 * or group, has LireFluxPhotos check all of it, then names and writes the files one by one. Most
 * failures end as nil, false or an empty result, and Signaler adds a message for a few of them.
 */
#include "school/services/core/UtilitaireDor_GestionPhotos.h"

#include <cstring>

#include "core/config/JournalEvenements.h"
#include "core/serial/FluxSerialisable.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/I_ServicePhotos.h"
#include "school/tables/people/RequetesVisu_Eleve.h"
#include "school/tables/core/RequetesVisu_Individu.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

namespace {

// The message to the caller's report and the journal (the server shows no window).
void Signaler(const TResourceString& AMessage, const String& ADetail, String* ACompteRendu) {
  // The qv:: is required: the local variable is already in scope in its own initialiser and would
  // hide the function of the same name.
  const String Texte = qv::Texte(AMessage);
  if (ACompteRendu) {
    // The newline goes in only between messages: an empty report becomes "A", and a second message
    // makes it "A", newline, "B".
    if (!ACompteRendu->empty()) *ACompteRendu += u"\n";
    *ACompteRendu += Texte;
  }
  // ADetail (a file or folder name in the callers here) reaches the journal only, never the
  // caller's report.
  AjouterEvenementSiPublie(u"Base", u"Anomalie", Texte, ADetail, 1);
}

// AOperation on the photos' service of ABase (the current base when nil): in one nested level of
// the current base through the guarded calls, directly on another base; false without the
// service or when anything is raised.
template <class I, class F>
bool AppelServicePhotos(TBaseXiDor* ABase, TGetterService<I> AGetter, F&& AOperation) {
  // Naming the current base explicitly must take the same guarded path as passing nil, hence the
  // comparison.
  if (!ABase || ABase == BaseXiDorAppelsGardes())
    return AppelGardeSpecial(AGetter, [&](I& S) {
      // AOperation's own result is dropped, so a service that declines without raising still
      // counts as success.
      AOperation(S);
      return true;
    });
  // No guard surrounds this direct call, so exceptions are stopped here to give the same false as
  // the guarded branch.
  try {
    const TRef<I> S = AGetter(ABase->Services());
    if (!S) return false;
    AOperation(*S);
    return true;
  } catch (...) {
    return false;
  }
}

// The person's display name in a mode: the students' own rules (all their first names), the
// common one for the others.
String NomAffiche(const TypeEleve& AEleve, TypeModeNomEtPrenom AMode) { return TRequetesVisuEleve::StrEleve(AEleve, AMode); }
// Overload resolution prefers the plain TypeEleve function above to this template, so students
// keep their own rules although NomFichierPersonne makes the same call for every kind of person.
template <class TEnregistrement>
String NomAffiche(const TEnregistrement& APersonne, TypeModeNomEtPrenom AMode) {
  return FormaterNomEtPrenom({}, APersonne.Nom, APersonne.Prenom, AMode);
}

// The surname and first names of the person for the nomenclature; empty when the person does not
// exist.
template <class TTable>
String NomFichierPersonne(const TTable* ATable, Cardinal ANumero, TypeNomenclatureFichierPhoto ANomenclature,
                          const String& ADelimiteur, TypeModeNomEtPrenom AModePrenom, const String& ANumeroNational,
                          TypeModeNomEtPrenom AModePrenomApresNom) {
  // Number 0 stands for nobody and is refused before the table is asked; a missing table gives the
  // same empty name.
  typename TTable::TEnregistrement P{};
  if (!ATable || !ANumero || !ATable->LireSiExiste(ANumero, P)) return {};
  String Nom;
  const String NomSeul = NomAffiche(P, MNP_Nom);
  // With surname "X", first name "Y" and delimiter "_", Ph_NomPrenoms gives "X_Y" and
  // Ph_PrenomsNom gives "Y_X". The two orders take their first names from different modes, which
  // is why two are passed.
  switch (ANomenclature) {
    case Ph_NumeroNational: Nom = ANumeroNational; break;
    case Ph_NomPrenoms: Nom = NomSeul + ADelimiteur + NomAffiche(P, AModePrenomApresNom); break;
    case Ph_PrenomsNom: Nom = NomAffiche(P, AModePrenom) + ADelimiteur + NomSeul; break;
    default: break;
  }
  // An empty name must not become ".jpg": ExporterPhotos recognises a student to skip by the empty
  // string.
  return Nom.empty() ? Nom : Nom + u".jpg";
}

// Reads four bytes, lowest first: 01 02 00 00 gives 1 + 2 × 256 = 513. The result is unsigned, so
// FF FF FF FF gives 4294967295, and a caller wanting a signed field casts to int32_t to get -1.
// AOk is only ever lowered, so it must start true and one test can cover several reads.
Int64 Lire32(TStream& AFlux, bool& AOk) {
  Byte O[4] = {};
  if (AFlux.Read(O, 4) != 4) {
    AOk = false;
    return 0;
  }
  return Int64(uint32_t(O[0]) | uint32_t(O[1]) << 8 | uint32_t(O[2]) << 16 | uint32_t(O[3]) << 24);
}

// The common part of the two exports: ALire fills the stream through the service.
template <class F>
bool ExporterPhotos(const String& ARepertoire, TypeNomenclatureFichierPhoto ANomenclature, Integer& ANombre,
                    const String& ADelimiteur, String* ACompteRendu, F&& ALire) {
  // The folder is made before the service is asked, so it can remain, empty, when the call then
  // fails or there is no photo.
  if (!TDirectory::Exists(ARepertoire) && !TDirectory::CreateDirectory(ARepertoire)) return false;
  try {
    TFluxSerialisable Flux;
    if (!AppelGardeSpecial(&GetServicePhotosServeur, [&](IServicePhotosServeur& S) {
          ALire(S, &Flux);
          return true;
        }))
      return false;
    // An empty stream means no photo and is a success. It must be caught here, because
    // LireFluxPhotos refuses a stream too short to hold its count.
    if (Flux.GetSize() == 0) return true;
    std::vector<TPhotoDeFlux> Photos;
    // The whole stream is decoded before the first file is written, so a bad size in the last
    // photo leaves no partial export.
    if (!TGestionnairePhotos::LireFluxPhotos(Flux, Photos)) {
      Signaler(SErreurRecuperationPhoto, ARepertoire, ACompteRendu);
      return false;
    }
    const auto* Eleves = TableCourante<TXiEleve>();
    bool Resultat = true;
    for (const TPhotoDeFlux& P : Photos) {
      // The stream identifies students by Ident while the naming works by article number. An Ident
      // unknown to the table gives 0, then an empty name, and the photo is skipped without
      // changing the result.
      const Cardinal N = Eleves ? Eleves->NumeroDeIdent(P.IdentEleve) : 0;
      const String Nom = N ? TGestionnairePhotos::NomFichierPhotoEleve(N, ANomenclature, ADelimiteur) : String();
      if (Nom.empty()) continue;
      // The name holds text typed into the base, so it is first reduced to one path component and
      // then checked against the folder; an empty path means it was refused.
      const String Chemin = CheminContenuDansRacine(ARepertoire, TGestionnairePhotos::NomFichierSur(Nom));
      if (Chemin.empty()) {
        Resultat = false;
        continue;
      }
      // Zero is success. A file that fails does not stop the loop, so the remaining photos are
      // still tried.
      if (EcrireFichierAtomique(Chemin, P.Octets.data(), P.Octets.size(), 0644) != 0) {
        Resultat = false;
        continue;
      }
      // The count is added to and never reset here, so the caller must set ANombre beforehand; a
      // caller passing 5 gets 8 after three files.
      ++ANombre;
      Resultat = !P.Octets.empty();
    }
    return Resultat;
  } catch (...) {
    return false;
  }
}

}  // namespace

std::unique_ptr<TImageJpeg> TGestionnairePhotos::GetPhotoRessourceNumero(TypeGenreRessourcePhoto AGenreRessource,
                                                                         Cardinal ANumeroRessource) {
  try {
    TFluxSerialisable Flux;
    if (!AppelGardeSpecial(&GetServicePhotosServeur, [&](IServicePhotosServeur& S) {
          S.LirePhoto(AGenreRessource, ANumeroRessource, &Flux);
          return true;
        }))
      return nullptr;
    // The service call can succeed and write nothing, which is how a person without a photo shows
    // up; decoding is not attempted then.
    if (Flux.GetSize() <= 0) return nullptr;
    Flux.SetPosition(0);
    auto Image = std::make_unique<TImageJpeg>();
    if (!Image->ChargerJpeg(Flux.Memory(), static_cast<size_t>(Flux.GetSize()))) return nullptr;
    return Image;
  } catch (...) {
    return nullptr;
  }
}

bool TGestionnairePhotos::SetPhotoRessourceNumero(TBaseXiDor* ABaseXiDor, TypeGenreRessourcePhoto AGenreRessource,
                                                  Cardinal ANumeroRessource, TImageJpeg& APhoto) {
  Int64 Taille = 0;
  // Works on the caller's picture, which stays reduced even if storing fails. This step is outside
  // any try, so a lack of graphic resources is raised to the caller; the overload taking a file
  // name relies on that for its message.
  ReduirePhoto(APhoto, CHauteurMax, CLargeurMax, Taille, CTailleMax);
  TFluxSerialisable Flux;
  APhoto.Enregistrer(Flux);
  // Writing left the position after the last byte; it goes back to the start so that the service
  // reads the whole picture.
  Flux.SetPosition(0);
  return AppelServicePhotos(ABaseXiDor, &GetServicePhotos,
                            [&](IServicePhotos& S) { S.EcrirePhoto(AGenreRessource, ANumeroRessource, &Flux); });
}

bool TGestionnairePhotos::SetPhotoRessourceNumero(TBaseXiDor* ABaseXiDor, TypeGenreRessourcePhoto AGenreRessource,
                                                  Cardinal ANumeroRessource, const String& ANomFichier,
                                                  std::unique_ptr<TImageJpeg>& APhoto, String* ACompteRendu) {
  Int64 Taille = 0;
  APhoto = ChargerImage(ANomFichier, Taille, 80);
  if (!APhoto) {
    Signaler(SErreurRecuperationPhoto, ANomFichier, ACompteRendu);
    return false;
  }
  try {
    // A plain false from the service adds no message here; only a reduction short of resources is
    // reported.
    if (SetPhotoRessourceNumero(ABaseXiDor, AGenreRessource, ANumeroRessource, *APhoto)) return true;
  } catch (const EManqueRessourcesGraphiques&) {
    Signaler(SErreurReductionPhoto, ANomFichier, ACompteRendu);
  } catch (...) {
  }
  // Reached on every failure after loading, so a non-nil APhoto tells the caller that the picture
  // was stored.
  APhoto.reset();
  return false;
}

bool TGestionnairePhotos::SupprimerPhotos(TypeGenreRessourcePhoto AGenreRessource, const TCardinalDynArray& ANumeros) {
  // nullptr selects the current base, hence the guarded call.
  return AppelServicePhotos(nullptr, &GetServicePhotos, [&](IServicePhotos& S) {
    S.SupprimerPhotosTableauRessourcePhoto(AGenreRessource, ANumeros);
  });
}

void TGestionnairePhotos::GetRessourcesAvecPhoto(TypeGenreRessourcePhoto AGenreRessource,
                                                 const TCardinalDynArray& ANumeros, TCardinalDynArray& AListe) {
  // Emptied first so that a failed call leaves an empty list. ANumeros and AListe must therefore
  // be different arrays, or the numbers would be lost before the call.
  AListe.clear();
  TTableauAvecPhoto AvecPhoto;
  if (!AppelGardeSpecial(&GetServicePhotosServeur, [&](IServicePhotosServeur& S) {
        AvecPhoto = S.FiltrerTableauRessourceAvecPhoto(AGenreRessource, ANumeros);
        return true;
      }))
    return;
  // The flags answer the numbers position by position: numbers 4, 7, 9 with flags true, false,
  // true give 4, 9. The second bound covers an answer shorter than the request.
  for (size_t I = 0; I < ANumeros.size() && I < AvecPhoto.size(); ++I)
    if (AvecPhoto[I]) AListe.push_back(ANumeros[I]);
}

String TGestionnairePhotos::NomFichierPhotoEleve(Cardinal ANumero, TypeNomenclatureFichierPhoto ANomenclature,
                                                 const String& ADelimiteur, TypeModeNomEtPrenom APrenomsApresNom) {
  const auto* Eleves = TableCourante<TXiEleve>();
  TypeEleve E{};
  // This read serves only to get the national number; NomFichierPersonne reads the person again
  // for the names.
  if (!Eleves || !ANumero || !Eleves->LireSiExiste(ANumero, E)) return {};
  return NomFichierPersonne(Eleves, ANumero, ANomenclature, ADelimiteur, MNP_Prenoms, E.NumeroNational, APrenomsApresNom);
}

String TGestionnairePhotos::NomFichierPhotoProfesseur(Cardinal ANumero, TypeNomenclatureFichierPhoto ANomenclature,
                                                      const String& ADelimiteur) {
  // No national number is passed, so Ph_NumeroNational yields an empty name, and the first-name
  // mode is the same in both orders.
  return NomFichierPersonne(TableCourante<TXiProfesseur>(), ANumero, ANomenclature, ADelimiteur, MNP_Prenom, {}, MNP_Prenom);
}

String TGestionnairePhotos::NomFichierPhotoPersonnel(Cardinal ANumero, TypeNomenclatureFichierPhoto ANomenclature,
                                                     const String& ADelimiteur) {
  return NomFichierPersonne(TableCourante<TXiPersonnel>(), ANumero, ANomenclature, ADelimiteur, MNP_Prenom, {}, MNP_Prenom);
}

bool TGestionnairePhotos::ExporterPhotosClasse(Cardinal ANumeroClasse, const String& ARepertoire,
                                               TypeNomenclatureFichierPhoto ANomenclature, Integer& ANombre,
                                               const String& ADelimiteur, String* ACompteRendu) {
  // Only the service call that fills the stream differs between the class and group exports;
  // ExporterPhotos does the rest.
  return ExporterPhotos(ARepertoire, ANomenclature, ANombre, ADelimiteur, ACompteRendu,
                        [&](IServicePhotosServeur& S, TFluxSerialisable* F) { S.LireToutesPhotosEleveDeClasse(ANumeroClasse, F); });
}

bool TGestionnairePhotos::ExporterPhotosGroupe(Cardinal ANumeroGroupe, const String& ARepertoire,
                                               TypeNomenclatureFichierPhoto ANomenclature, Integer& ANombre,
                                               const String& ADelimiteur, String* ACompteRendu) {
  return ExporterPhotos(ARepertoire, ANomenclature, ANombre, ADelimiteur, ACompteRendu,
                        [&](IServicePhotosServeur& S, TFluxSerialisable* F) { S.LireToutesPhotosEleveDeGroupe(ANumeroGroupe, F); });
}

bool TGestionnairePhotos::LireFluxPhotos(TStream& AFlux, std::vector<TPhotoDeFlux>& APhotos) {
  APhotos.clear();
  AFlux.SetPosition(0);
  const Int64 Taille = AFlux.GetSize();
  bool Ok = true;
  // The count is checked against the stream before anything is allocated for it. In a stream of 20
  // bytes, (20 - 4) / 8 = 2, so a count of 3 is refused; a negative count is refused too.
  const Int64 Nombre = static_cast<int32_t>(Lire32(AFlux, Ok));
  // Each photo takes at least its identifier and its size.
  if (!Ok || Nombre < 0 || Nombre > (Taille - 4) / 8) return false;
  // Filled apart and moved to APhotos only at the end, so any refusal on the way leaves the
  // caller's vector empty.
  std::vector<TPhotoDeFlux> Photos(static_cast<size_t>(Nombre));
  for (TPhotoDeFlux& P : Photos) {
    P.IdentEleve = static_cast<Cardinal>(Lire32(AFlux, Ok));
    const Int64 N = static_cast<int32_t>(Lire32(AFlux, Ok));
    // The position is now just after the size field. With 20 bytes and one photo it is 4 + 8 = 12,
    // so at most 8 bytes of picture are accepted.
    if (!Ok || N < 0 || N > Taille - AFlux.GetPosition()) return false;
    P.Octets.resize(static_cast<size_t>(N));
    // A size of 0 is valid and gives a photo without bytes, with no read attempted.
    if (N && AFlux.Read(P.Octets.data(), N) != N) return false;
  }
  APhotos = std::move(Photos);
  return true;
}

String TGestionnairePhotos::NomFichierSur(const String& ANom) {
  String R = TFile::ReplaceIllegalChars(ANom, u"_");
  // Control characters are handled in this second pass, each replaced in place: codes 1 to 31 and
  // 127 become "_".
  for (char16_t& C : R)
    if (C < 32 || C == 127) C = u'_';
  return R;
}

}  // namespace qv
