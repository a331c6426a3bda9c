#include "core/systeme/Trace.h"

#include <filesystem>
#include <mutex>

#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/Unicode.h"

namespace qv {

// ---------------------------------------------------------------------------------------------
// Clock of the trace stamps

namespace {

void AjouterChiffres(String& ATexte, unsigned AValeur, int AChiffres) {
  String Chiffres(static_cast<size_t>(AChiffres), u'0');
  for (int I = AChiffres - 1; I >= 0; --I, AValeur /= 10)
    Chiffres[static_cast<size_t>(I)] = static_cast<char16_t>(u'0' + AValeur % 10);
  ATexte += Chiffres;
}

constexpr char KMarqueOrdreOctets[] = "\xEF\xBB\xBF";
// The paragraph type of an object's own paragraph (a key read by tracers, not a text shown).
constexpr char16_t KParagrapheClasse[] = u"classe";

}  // namespace

THorodatage HeureTraces() {
  THorodatage H;
  DecodeDateTime(Now(), H.Annee, H.Mois, H.Jour, H.Heure, H.Minute, H.Seconde, H.Milliseconde);
  return H;
}

String HorodatageTraces(const THorodatage& H, Boolean ALong) {
  const auto& Reglages = FormatSettings();
  String R;
  AjouterChiffres(R, H.Jour, 2);
  R += Reglages.DateSeparator;
  AjouterChiffres(R, H.Mois, 2);
  R += Reglages.DateSeparator;
  AjouterChiffres(R, ALong ? H.Annee : H.Annee % 100u, ALong ? 4 : 2);
  R += u' ';
  AjouterChiffres(R, H.Heure, 2);
  R += Reglages.TimeSeparator;
  AjouterChiffres(R, H.Minute, 2);
  R += Reglages.TimeSeparator;
  AjouterChiffres(R, H.Seconde, 2);
  if (ALong) {
    R += Reglages.TimeSeparator;
    AjouterChiffres(R, H.Milliseconde, 3);
  }
  return R;
}

// ---------------------------------------------------------------------------------------------
// TCustomTraceur

TCustomTraceur::TCustomTraceur(const String& ANomFichier) {
  if (!ANomFichier.empty()) {
    try {
      std::error_code Erreur;
      if (std::filesystem::exists(std::filesystem::path(StringVersUtf8(ANomFichier)), Erreur)) {
        auto Fichier = std::make_unique<TFileStream>(ANomFichier, fmOpenWrite | fmShareDenyWrite);
        Fichier->Seek(0, TSeekOrigin::soEnd);
        FStream = std::move(Fichier);
      } else {
        FStream = std::make_unique<TFileStream>(ANomFichier, fmCreate | fmShareDenyWrite);
      }
    } catch (const std::exception&) {
      // A file that cannot be opened or created (locked by another writer, missing folder,
      // no right) gives a tracer in memory.
      FStream.reset();
    }
  }
  if (!FStream) FStream = std::make_unique<TMemoryStream>();
}

TCustomTraceur::~TCustomTraceur() = default;

void TCustomTraceur::Effacer() {
  if (!FStream) return;
  FStream->SetSize(0);
  FStream->SetPosition(0);
}

std::unique_ptr<TStream> TCustomTraceur::SetStream(std::unique_ptr<TStream> AStream) {
  std::swap(FStream, AStream);
  return AStream;
}

String TCustomTraceur::TracerDebutParagraphe(const String& /*ATypeParagraphe*/, const String& ANomParagraphe) {
  return TracerChaine(ANomParagraphe);
}

String TCustomTraceur::TracerChaine(const String& AChaine) {
  if (!FActif || AChaine.empty()) return {};
  FLigneCourante = static_cast<Integer>(static_cast<Cardinal>(FLigneCourante) + 1u);  // wraps, as a counter
  String Ligne;
  if (FAvecNumerosDeLigne) Ligne += Format(u"[ %5d ] ", {FLigneCourante});
  if (FAvecDateEtHeure) Ligne += HorodatageTraces(HeureTraces(), false) + u" | ";
  if (FIndentation > 0) {
    const String Indentation(static_cast<size_t>(FIndentation) * static_cast<size_t>(FTailleIndent), u' ');
    Ligne += Indentation;
    size_t Debut = 0;
    for (size_t Fin; (Fin = AChaine.find(u"\r\n", Debut)) != String::npos; Debut = Fin + 2) {
      Ligne.append(AChaine, Debut, Fin + 2 - Debut);
      Ligne += Indentation;
    }
    Ligne.append(AChaine, Debut, String::npos);
  } else {
    Ligne += AChaine;
  }
  Ligne += u"\r\n";

  if (FStream) {
    std::string Octets = StringVersUtf8(Ligne);
    // A stream still empty (or just emptied) opens with the byte-order mark.
    if (FStream->GetPosition() == 0) Octets.insert(0, KMarqueOrdreOctets);
    FStream->WriteBuffer(Octets.data(), static_cast<Int64>(Octets.size()));
  }
  if (FOnTraceChangeEvent) FOnTraceChangeEvent(this, Ligne);
  return Ligne;
}

String TCustomTraceur::TracerChaine(StringView AFormat, std::initializer_list<TVarRec> AArguments) {
  return TracerChaine(Format(AFormat, AArguments));
}

String TCustomTraceur::TracerFinParagraphe(const String& /*ATypeParagraphe*/) { return {}; }

String TCustomTraceur::TracerAttribut(const String& ANomAttribut, const String& AValeur) {
  return TracerChaine(ANomAttribut + u" = " + AValeur);
}

// ---------------------------------------------------------------------------------------------
// TTraceurTexte

String TTraceurTexte::TracerDebutParagraphe(const String& ATypeParagraphe, const String& ANomParagraphe) {
  String Resultat = TCustomTraceur::TracerDebutParagraphe(ATypeParagraphe, ANomParagraphe);
  SetIndentation(Indentation() + 1);
  return Resultat;
}

String TTraceurTexte::TracerFinParagraphe(const String& ATypeParagraphe) {
  SetIndentation(Indentation() - 1);
  return TCustomTraceur::TracerFinParagraphe(ATypeParagraphe);
}

// ---------------------------------------------------------------------------------------------
// Default tracer

namespace {

std::mutex& VerrouTraceurParDefaut() {
  static auto* LVerrou = new std::mutex();  // kept to the very end: the finaliser uses it
  return *LVerrou;
}
TCustomTraceur* GTraceurParDefaut = nullptr;

void LibererTraceurParDefaut() {
  TCustomTraceur* Traceur;
  {
    std::lock_guard<std::mutex> Verrou(VerrouTraceurParDefaut());
    Traceur = std::exchange(GTraceurParDefaut, nullptr);
  }
  delete Traceur;
}

}  // namespace

TCustomTraceur* TraceurParDefaut() {
  std::lock_guard<std::mutex> Verrou(VerrouTraceurParDefaut());
  if (!GTraceurParDefaut) {
    auto Traceur = std::make_unique<TCustomTraceur>();
    TClasseFinalisable::DemanderFinalisation(&LibererTraceurParDefaut);
    GTraceurParDefaut = Traceur.release();
  }
  return GTraceurParDefaut;
}

// ---------------------------------------------------------------------------------------------
// TCustomTracable

QV_DEFINIR_CLASSE(TCustomTracable, TObjetInterfacable)

TCustomTracable::TCustomTracable() : TObjetInterfacable(false) {}

String TCustomTracable::TracerEnTete(TCustomTraceur* /*ATraceur*/) { return {}; }

String TCustomTracable::TracerContenu(Boolean /*AComplet*/, TCustomTraceur* /*ATraceur*/) { return {}; }

String TCustomTracable::VersChaine() { return {}; }

String TCustomTracable::Tracer(Boolean AComplet, TCustomTraceur* ATraceur) {
  if (!GetAvecTrace()) return {};
  TCustomTraceur* Traceur = ATraceur ? ATraceur : TraceurParDefaut();
  String Resultat = Traceur->TracerDebutParagraphe(KParagrapheClasse, ClasseObjet().NomClasse());
  Traceur->SetIndentation(Traceur->Indentation() + 1);
  Resultat += TracerEnTete(Traceur);
  Resultat += TracerContenu(AComplet, Traceur);
  Traceur->SetIndentation(Traceur->Indentation() - 1);
  Resultat += Traceur->TracerFinParagraphe(KParagrapheClasse);
  return Resultat;
}

}  // namespace qv
