// The time analysis component: turns the time signal of its measuring point into another time
// signal, ResultData (a windowed copy, the autocorrelation, the cross-correlation with a second
// point SPoint, the discrete cosine transform or its inverse, or the cepstrum), and measures
// maxima, minima and zero crossings on it.
#pragma once

#include "signal/Analysis.h"
#include "signal/FFTAnalysis.h"
#include "signal/SignalTypes.h"

namespace zelt {

class TTimeAnalysis : public TAnalysis {
  public:
    TTimeAnalysis();
    ~TTimeAnalysis() override;

    // The second point of the cross-correlation; not owned. It is let go when it is destroyed.
    TMeasuringPoint* SPoint() const { return sPoint_; }
    void SetSPoint(TMeasuringPoint* point);
    const TTimeSignal& ResultData() const { return resultData_; }
    bool RemoveDC() const { return removeDC_; }
    void SetRemoveDC(bool on) { removeDC_ = on; }
    TAutoCorrType AutoCorrType() const { return autoCorrType_; }
    void SetAutoCorrType(TAutoCorrType type) { autoCorrType_ = type; }
    // The highest lag: at least 2; needs MPoint. CorrTaps2 stays below it.
    int CorrTaps1() const { return corrTaps1_; }
    void SetCorrTaps1(int taps);
    // The lowest lag of the cross-correlation: at least 0, below CorrTaps1; needs SPoint.
    int CorrTaps2() const { return corrTaps2_; }
    void SetCorrTaps2(int taps);
    double SidelobeAtt() const { return sidelobeAtt_; }
    // Kept in 13..300 dB; sets KaiserBeta and rebuilds a Kaiser or Chebyshev table.
    void SetSidelobeAtt(double attenuation);
    double KaiserBeta() const { return kaiserBeta_; }
    // Averaging of the cepstrum's spectra.
    TAveraging Averaging() const { return averaging_; }
    void SetAveraging(TAveraging mode);
    // Spectra averaged into the last cepstrum; only 0 may be set, which restarts the averaging.
    int Averages() const { return averages_; }
    void SetAverages(int count);
    // Time axes of the result in milliseconds (TimeSpan = 1000 SampleTime).
    bool mSecs() const { return mSecs_; }
    void SetmSecs(bool on) { mSecs_ = on; }
    double ScaleFactor() const { return scaleFactor_; }  // of the windowed copy
    void SetScaleFactor(double factor) { scaleFactor_ = factor; }
    TTimeWindow Window() const { return window_; }
    // Builds the window table for MPoint's length; nothing without a point.
    void SetWindow(TTimeWindow window);
    TTimeTransform Transform() const { return transform_; }
    void SetTransform(TTimeTransform transform) { transform_ = transform; }
    // Integration or differentiation of the prepared signals.
    TIntegration Integration() const { return integration_; }
    void SetIntegration(TIntegration integration) { integration_ = integration; }
    int WindowSize() const { return windowSize_; }  // stored only
    void SetWindowSize(int size);                   // at least 8

    const TTimeSignal& WindowTable() const { return windowTable_; }
    const TTimeSignal& WorkSignal() const { return workSignal_; }
    const TTimeSignal& SecondSignal() const { return secondSignal_; }

    // Without MPoint throws EMPointIsNil; an inactive analysis or point changes nothing; a
    // point without samples throws EDataLengthIsZero. The cross-correlation needs SPoint of the
    // same kind (real or complex) as MPoint.
    void AnalyzeData() override;
    void ProcessData() { AnalyzeData(); }
    // Weights ResultData with the window table in time order.
    void ApplyWindow();
    // Moves t (seconds) onto the local maximum or minimum of ResultData it lies on.
    void Maximum(double& t) const;
    void Minimum(double& t) const;
    // Moves t to the nearest zero crossing of ResultData in the direction the signal runs at t
    // and gives the signal's value there (0). When no crossing is found, t stays and v is the
    // sample at t. Throws EDataLengthIsZero or ESampleTimeIsZero for an empty result.
    void ZeroCrossing(double& t, double& v) const;
    void ResetAveraging();
    // Copies the points and the settings of another time analysis.
    void Assign(const TAnalysis& source) override;

  protected:
    bool HoldsOtherPoint(const TMeasuringPoint& point) const override;
    void ForgetOtherPoint(const TMeasuringPoint& point) override;

  private:
    // A copy of `source` freed of its mean and integrated or differentiated as set.
    void Prepare(TTimeSignal& target, const TTimeSignal& source) const;
    void RefreshWindowTable(TTimeWindow window);
    void SizeResult(int length, bool complex, double sampleTime);
    void WindowedCopy();
    void AutoCorrelate();
    void CrossCorrelate();
    void CosineTransform(int flags);
    void Cepstrum();
    // Walks from t to the extreme that `further` prefers.
    template <typename Further>
    void ClimbTo(double& t, Further further) const;
    void CheckResultReadable() const;

    TMeasuringPoint* sPoint_ = nullptr;
    bool removeDC_ = false;
    TAutoCorrType autoCorrType_ = TAutoCorrType::ctNormal;
    int corrTaps1_ = 100;
    int corrTaps2_ = 0;
    double sidelobeAtt_ = 40;
    double kaiserBeta_;
    TAveraging averaging_ = TAveraging::avNone;
    int averages_ = 0;
    bool mSecs_ = true;
    double scaleFactor_ = 1.0;
    TTimeWindow window_ = TTimeWindow::wtRectangular;
    TTimeTransform transform_ = TTimeTransform::ttWindow;
    TIntegration integration_ = TIntegration::inNone;
    int windowSize_ = 0;

    TTimeSignal resultData_;
    TTimeSignal windowTable_;
    TTimeSignal workSignal_;
    TTimeSignal secondSignal_;
    // The cepstrum runs through an FFT analysis of its own point; the analysis is declared
    // last so that it lets go of the point before the point is destroyed.
    TSpectrumPoint cepstrumPoint_;
    TFFTAnalysis cepstrumAnalysis_;
};

}  // namespace zelt
