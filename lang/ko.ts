<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AboutForm</name>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Build date %1</source>
        <translation>빌드 날짜 %1</translation>
    </message>
    <message>
        <source>Support: %1</source>
        <translation>지원: %1</translation>
    </message>
    <message>
        <source>Web: %1</source>
        <translation>웹: %1</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>포인터</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>레이저</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Free-hand</source>
        <translation>자유 곡선</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>지우개</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>전원 주파수를 선택하십시오</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60Hz (남북아메리카, 일본,
한국, 대만)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50Hz (기타 지역)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Display live images</source>
        <translation>실시간 영상 표시</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>자동 조정</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>전원</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>Mask Mode</source>
        <translation>마스크 모드</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>정지 영상 캡처</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>동영상 녹화</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>저속 촬영</translation>
    </message>
    <message>
        <source>Spotlight Mode</source>
        <translation>스포트라이트 모드</translation>
    </message>
    <message>
        <source>Menu (F11 full screen, Ctrl+Q quit)</source>
        <translation>메뉴 (F11 전체 화면, Ctrl+Q 종료)</translation>
    </message>
    <message>
        <source>About </source>
        <translation>정보 </translation>
    </message>
    <message>
        <source>Quit </source>
        <translation>종료 </translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>파일을 저장할 디스크 여유 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>이미지를 저장하지 못했습니다!</translation>
    </message>
    <message>
        <source>Connection has been terminated.</source>
        <translation>연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>MediaPanel</name>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름 저장</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>미리 보기</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Video Compression Type</source>
        <translation>비디오 압축 형식</translation>
    </message>
    <message>
        <source>Enable Video Compression</source>
        <translation>비디오 압축 사용</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>설정...</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>오디오 녹음 사용</translation>
    </message>
    <message>
        <source>Audio Source</source>
        <translation>오디오 소스</translation>
    </message>
    <message>
        <source>Software Mode</source>
        <translation>소프트웨어 모드</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>실시간</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>[03] Please restart application.</source>
        <translation>[03] 응용 프로그램을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] 오디오 드라이버가 정상적으로 작동하는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>변경 사항을 적용하려면 응용 프로그램을 다시 시작해야 합니다. 지금 다시 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to execute factory reset on machine?</source>
        <translation>카메라를 공장 초기화하시겠습니까?</translation>
    </message>
    <message>
        <source>No compression: the camera&apos;s MJPEG frames as sent (%1)</source>
        <translation>압축 안 함: 카메라의 MJPEG 프레임을 그대로 저장 (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (%1)</source>
        <translation>비압축 (%1)</translation>
    </message>
    <message>
        <source>Uncompressed (about %1 per minute at %2, %3 fps)</source>
        <translation>비압축 (1분당 약 %1, %2, %3fps)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>알림</translation>
    </message>
</context>
<context>
    <name>PaintForm</name>
    <message>
        <source>PaintForm</source>
        <translation>PaintForm</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>맨 앞으로 가져오기</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>맨 뒤로 보내기</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>앞으로 가져오기</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>뒤로 보내기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>14.25%</source>
        <translation>14.25%</translation>
    </message>
    <message>
        <source>28.50%</source>
        <translation>28.50%</translation>
    </message>
    <message>
        <source>42.75%</source>
        <translation>42.75%</translation>
    </message>
    <message>
        <source>57%</source>
        <translation>57%</translation>
    </message>
    <message>
        <source>71.25%</source>
        <translation>71.25%</translation>
    </message>
    <message>
        <source>85.50%</source>
        <translation>85.50%</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Save Image</source>
        <translation>이미지 저장</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>이미지 (*.jpg)</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The directory is invalid. Please select a different directory.</source>
        <translation>폴더가 올바르지 않습니다. 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>The directory has been changed to default location.</source>
        <translation>폴더가 기본 위치로 변경되었습니다.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] 오디오 드라이버가 정상적으로 작동하는지 확인하십시오.</translation>
    </message>
    <message>
        <source>An error was encountered while recording.</source>
        <translation>녹화 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>System video limitation reached. Please refer to the troubleshooting section of the application user&apos;s manual.</source>
        <translation>시스템 비디오 처리 한도에 도달했습니다. 사용 설명서의 문제 해결 항목을 참조하십시오.</translation>
    </message>
    <message>
        <source>No camera found. Connect a document camera; it is picked up automatically.</source>
        <translation>카메라를 찾을 수 없습니다. 실물화상기를 연결하면 자동으로 인식됩니다.</translation>
    </message>
    <message>
        <source>No video player is installed to open %1. Install a video player (for example VLC or Totem) and try again.</source>
        <translation>%1을(를) 열 동영상 플레이어가 설치되어 있지 않습니다. 동영상 플레이어(예: VLC 또는 Totem)를 설치한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>이미지를 %1에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>No e-mail program is set up on this computer. Install or configure a mail client (for example Thunderbird) and try again.</source>
        <translation>이 컴퓨터에 이메일 프로그램이 설정되어 있지 않습니다. 메일 클라이언트(예: Thunderbird)를 설치하거나 설정한 후 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>저속 촬영</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RecordForm</name>
    <message>
        <source>Start recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>녹화 중지</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>High frame rate</source>
        <translation>높은 프레임 속도</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>중간 프레임 속도</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>낮은 프레임 속도</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>자동 초점</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>초점</translation>
    </message>
    <message>
        <source> On</source>
        <translation> 켜기</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> 끄기</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>자동 노출</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>자동 화이트 밸런스</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> 사진</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> 텍스트</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>사진 / 텍스트</translation>
    </message>
    <message>
        <source>   0    degree</source>
        <translation>   0도</translation>
    </message>
    <message>
        <source> 180  degree</source>
        <translation> 180도</translation>
    </message>
    <message>
        <source> Flip</source>
        <translation> 상하 반전</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> 좌우 반전</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>출력 크기 선택</translation>
    </message>
    <message>
        <source> 50Hz</source>
        <translation> 50Hz</translation>
    </message>
    <message>
        <source> 60Hz</source>
        <translation> 60Hz</translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation>전원 주파수</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>펌웨어 버전:</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>핸즈프리 AF</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>StatusForm</name>
    <message>
        <source>StatusForm</source>
        <translation>StatusForm</translation>
    </message>
</context>
<context>
    <name>ThumbnailMaker</name>
    <message>
        <source>Cannot read</source>
        <translation>읽을 수 없음</translation>
    </message>
</context>
<context>
    <name>TimeLapseController</name>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>파일을 저장할 디스크 여유 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>이미지를 저장하지 못했습니다!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>저속 촬영</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>파일 이름:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>시작 시간 선택</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>저속 촬영 설정</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>지금 바로</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>시작 시각</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>캡처 간격</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>캡처 시간</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>캡처 매수</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>매</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>캡처 간격은 1~3600 사이여야 합니다.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>캡처 시간은 1~1000 사이여야 합니다.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>캡처 매수는 1~1000 사이여야 합니다.</translation>
    </message>
    <message>
        <source>Capture Interval can&apos;t be blank.</source>
        <translation>캡처 간격을 입력하십시오.</translation>
    </message>
    <message>
        <source>Capture Time can&apos;t be blank.</source>
        <translation>캡처 시간을 입력하십시오.</translation>
    </message>
    <message>
        <source>Capture Frame can&apos;t be blank.</source>
        <translation>캡처 매수를 입력하십시오.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>시작 시간을 다시 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>TxtInputDialog</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>V3SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>자동 초점</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>사진 / 텍스트</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>화면 속 화면</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>슬라이드 쇼</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>카메라 설정</translation>
    </message>
</context>
<context>
    <name>V4SettingForm</name>
    <message>
        <source>Auto Focus</source>
        <translation>자동 초점</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>사진/텍스트</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>자동 노출</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>자동 화이트 밸런스</translation>
    </message>
    <message>
        <source>Hands Free AF</source>
        <translation>핸즈프리 AF</translation>
    </message>
</context>
<context>
    <name>ViewWidget</name>
    <message>
        <source>ViewWidget</source>
        <translation>ViewWidget</translation>
    </message>
</context>
</TS>
